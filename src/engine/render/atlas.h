#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Where a bitmap lies on the graphics card. It has no texture if the bitmap was empty.
struct TextureRegion {
  std::shared_ptr<SDL_Texture> Texture;
  Rect Area;                // the part of the art that it shows
  Vec2 UvMin{0}, UvMax{0};  // at the corners of `Area`
  bool IsShared = false;    // on a page of the atlas

  Vec2 UvAt(Vec2 point) const { return glm::mix(UvMin, UvMax, (point - Area.Min) / Area.Size()); }
};

/// Packs small bitmaps into shared pages, so that most of a picture is drawn from one texture. A large bitmap gets a
/// texture to itself, which is freed with its region.
class Atlas {
 public:
  static constexpr int PageSize = 2048;

  explicit Atlas(SDL_Renderer& renderer) : _renderer(renderer) {}

  TextureRegion AddShared(const Bitmap& bitmap);
  TextureRegion AddAlone(const Bitmap& bitmap);
  /// A white spot at the same place on every page: plain triangles use it and need no texture of their own.
  static Vec2 WhiteUv() { return Vec2(1.5f / PageSize); }

  int PageCount() const { return _pageCount; }
  /// Starts again with no pages. Regions that are still held keep theirs.
  void Clear();

 private:
  struct Shelf {
    int Top, Height, Used;
  };

  std::shared_ptr<SDL_Texture> CreateTexture(glm::ivec2 size);
  void OpenPage();

  SDL_Renderer& _renderer;
  std::shared_ptr<SDL_Texture> _page;  // the one being filled
  std::vector<Shelf> _shelves;
  int _pageCount = 0;
};

}  // namespace Engine
