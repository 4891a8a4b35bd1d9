#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Engine {
namespace {

TEST(PackedBitmap, UnpacksToTheSamePixelsAtAnyStride) {
  // Flat runs that reach the ends of rows, lone pixels between them, and an odd width.
  Bitmap bitmap{{37, 5}, {}, {Vec2(0), Vec2(1)}};
  for (int y = 0; y < bitmap.Size.y; ++y) {
    for (int x = 0; x < bitmap.Size.x; ++x) {
      const auto shade = static_cast<std::uint8_t>(x < 20 ? 0 : x % 3 == 0 ? 40 * y : x * 7);
      bitmap.Pixels.push_back({shade, 10, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x < 20 ? 0 : 255)});
    }
  }
  const PackedBitmap packed(bitmap);
  EXPECT_EQ(packed.Size(), bitmap.Size);

  constexpr int Stride = 40;
  constexpr Bitmap::Pixel Untouched{1, 2, 3, 4};
  std::vector<Bitmap::Pixel> wide(Stride * bitmap.Size.y, Untouched);
  packed.Unpack(wide.data(), Stride);
  for (int y = 0; y < bitmap.Size.y; ++y) {
    EXPECT_EQ(std::memcmp(&wide[y * Stride], &bitmap.At(0, y), bitmap.Size.x * sizeof(Bitmap::Pixel)), 0) << y;
    EXPECT_EQ(std::memcmp(&wide[y * Stride + bitmap.Size.x], &Untouched, sizeof(Untouched)), 0) << y;
  }
  EXPECT_EQ(std::memcmp(packed.Unpacked().Pixels.data(), bitmap.Pixels.data(), bitmap.Pixels.size() * 4), 0);
  EXPECT_TRUE(PackedBitmap(Bitmap{}).IsEmpty());
}

}  // namespace
}  // namespace Engine
