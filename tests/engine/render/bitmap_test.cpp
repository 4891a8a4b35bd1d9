/*
 * Packs a small bitmap, unpacks it into a wider buffer and compares the bytes row by row, so that
 * both the pixels and the gaps between rows are checked.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Engine {
namespace {

TEST(PackedBitmap, UnpacksToTheSamePixelsAtAnyStride) {
  // Flat runs that reach the ends of rows, lone pixels between them, and an odd width.
  constexpr std::size_t Width = 37, Rows = 5, Stride = 40;
  Bitmap bitmap{{Width, Rows}, {}, {Vec2(0), Vec2(1)}};
  for (int y = 0; y < bitmap.Size.y; ++y) {
    for (int x = 0; x < bitmap.Size.x; ++x) {
      // In row 2, x = 21 gives 80 and x = 22 gives 154, so neighbours differ after the flat run.
      const auto shade = static_cast<std::uint8_t>(x < 20 ? 0 : x % 3 == 0 ? 40 * y : x * 7);
      bitmap.Pixels.push_back({shade, 10, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x < 20 ? 0 : 255)});
    }
  }
  const PackedBitmap packed(bitmap);
  EXPECT_EQ(packed.Size(), bitmap.Size);

  constexpr Bitmap::Pixel Untouched{1, 2, 3, 4};
  std::vector<Bitmap::Pixel> wide(Stride * Rows, Untouched);
  packed.Unpack(wide.data(), Stride);
  for (std::size_t y = 0; y < Rows; ++y) {
    const Bitmap::Pixel& first = bitmap.At(0, static_cast<int>(y));
    EXPECT_EQ(std::memcmp(&wide[y * Stride], &first, Width * sizeof(Bitmap::Pixel)), 0) << y;
    // Each row has 40 - 37 = 3 spare pixels, and the first of them must keep its old value.
    EXPECT_EQ(std::memcmp(&wide[y * Stride + Width], &Untouched, sizeof(Untouched)), 0) << y;
  }
  EXPECT_TRUE(PackedBitmap(Bitmap{}).IsEmpty());
}

}  // namespace
}  // namespace Engine
