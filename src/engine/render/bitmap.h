#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"

namespace Engine {

/// Pixels in memory, top row first.
struct Bitmap {
  struct Pixel {
    std::uint8_t R, G, B, A;
  };

  glm::ivec2 Size{0};
  std::vector<Pixel> Pixels;
  /// The part of the art that it shows, in the art's own measure.
  Rect Area;

  const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }
};

/// A bitmap put by for later, in runs of equal pixels along each row. Art is mostly flat colour and empty space, so it
/// takes about a quarter of the memory, and unpacks about as fast as it copies.
class PackedBitmap {
 public:
  PackedBitmap() = default;
  explicit PackedBitmap(const Bitmap& bitmap);

  glm::ivec2 Size() const { return _size; }
  const Rect& Area() const { return _area; }
  bool IsEmpty() const { return _runs.empty(); }
  /// Writes row `y` from `first + y * stride` on.
  void Unpack(Bitmap::Pixel* first, std::ptrdiff_t stride) const;

 private:
  struct Run {
    Bitmap::Pixel Pixel;
    std::uint16_t Length;
  };

  glm::ivec2 _size{0};
  Rect _area;
  std::vector<Run> _runs;  // none crosses the end of a row
};

/// Draws a sprite at `density` pixels for each of its own. A part is trimmed to what it covers. Safe on any thread.
Bitmap Rasterize(const SpriteAsset& sprite, float density);

}  // namespace Engine
