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

/// Draws a sprite at `density` pixels for each of its own. A part is trimmed to what it covers. Safe on any thread.
Bitmap Rasterize(const SpriteAsset& sprite, float density);

}  // namespace Engine
