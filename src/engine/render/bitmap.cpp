/*
 * Turns a sprite's SVG text into pixels at a given density, and packs pixels into runs that can be
 * written out again. Rasterize makes a plain bitmap; a PackedBitmap is built from one, and its
 * Unpack relies on where the constructor ends runs.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <limits>
#include <memory>

namespace Engine {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : _size(bitmap.Size), _area(bitmap.Area) {
  const auto isSame = [](Bitmap::Pixel a, Bitmap::Pixel b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  for (int y = 0; y < _size.y; ++y) {
    const std::size_t firstRun = _runs.size();
    for (int x = 0; x < _size.x; ++x) {
      const Bitmap::Pixel pixel = bitmap.At(x, y);
      // A run ends with its row or at 65535 pixels, the most its length can hold, so 70000 equal
      // pixels make runs of 65535 and 4465.
      if (_runs.size() > firstRun && isSame(_runs.back().Pixel, pixel) &&
          _runs.back().Length < std::numeric_limits<std::uint16_t>::max()) {
        ++_runs.back().Length;
      } else {
        _runs.push_back({pixel, 1});
      }
    }
  }
  _runs.shrink_to_fit();
}

void PackedBitmap::Unpack(Bitmap::Pixel* first, std::ptrdiff_t stride) const {
  auto run = _runs.begin();
  for (int y = 0; y < _size.y; ++y) {
    Bitmap::Pixel* pixel = first + y * stride;
    // This needs runs that stop at the row's end: one that crossed it would carry the pointer past
    // the end, and the two would not meet.
    for (const Bitmap::Pixel* end = pixel + _size.x; pixel != end; ++run)
      pixel = std::fill_n(pixel, run->Length, run->Pixel);
  }
}

Bitmap Rasterize(const SpriteAsset& sprite, float density) {
  // Stretching the picture to whole pixels leaves no half-covered edge, which would show as a seam between tiles.
  const glm::ivec2 size = glm::max(glm::round(sprite.Size * density), 1.0f);
  std::string svg = sprite.Svg;
  // The attributes go into the first tag, which must therefore be the svg element itself.
  svg.insert(svg.find('>'), fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface) return {};

  const auto row = [&surface](int y) {
    const auto* bytes = static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    return reinterpret_cast<const Bitmap::Pixel*>(bytes);
  };
  const glm::ivec2 whole = glm::min(size, glm::ivec2(surface->w, surface->h));
  glm::ivec2 from(0), to = whole;
  if (sprite.IsPart) {
    // The box starts inside out, from the far corner to 0, so the first covered pixel sets both
    // sides.
    std::swap(from, to);
    for (int y = 0; y < whole.y; ++y) {
      for (int x = 0; x < whole.x; ++x) {
        if (row(y)[x].A == 0) continue;
        from = glm::min(from, {x, y});
        to = glm::max(to, {x + 1, y + 1});
      }
    }
    if (to.x == 0) return {};
    from = glm::max(from - 1, 0);
    to = glm::min(to + 1, whole);
  }

  const Vec2 pixel = sprite.Size / Vec2(whole);
  // Rows count down but Area counts up: of 10 rows, 2 to 5 lie between heights 5 and 8, before
  // scaling to the art's measure.
  Bitmap bitmap{to - from, {}, {Vec2(from.x, whole.y - to.y) * pixel, Vec2(to.x, whole.y - from.y) * pixel}};
  bitmap.Pixels.reserve(static_cast<std::size_t>(bitmap.Size.x) * bitmap.Size.y);
  for (int y = from.y; y < to.y; ++y) bitmap.Pixels.insert(bitmap.Pixels.end(), row(y) + from.x, row(y) + to.x);
  return bitmap;
}

}  // namespace Engine
