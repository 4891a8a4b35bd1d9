#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Where a bitmap lies on the graphics card. It has no texture if the bitmap was empty.
struct TextureRegion {
  SDL_Texture* Texture = nullptr;
  Rect Area;                // the part of the art that it shows
  Vec2 UvMin{0}, UvMax{0};  // at the corners of `Area`

  Vec2 UvAt(Vec2 point) const { return glm::mix(UvMin, UvMax, (point - Area.Min) / Area.Size()); }
};

/// One texture that holds the small bitmaps now in use, so that most of a picture is one draw call. A bitmap is copied
/// to it when it is first drawn. A full page is wiped, and whatever is still wanted is copied again.
class Atlas {
 public:
  /// A bitmap, and where the atlas has put it.
  struct Entry {
    PackedBitmap Bitmap;
    TextureRegion Region{};
    std::shared_ptr<SDL_Texture> OwnTexture{};
    int Edition = 0;  // of the page that it was put on
  };

  explicit Atlas(SDL_Renderer& renderer) : _renderer(renderer) {}

  /// An entry for a large bitmap, which gets a texture to itself at once.
  Entry Alone(const PackedBitmap& bitmap);
  const TextureRegion& Place(Entry& entry);
  /// A white spot on the page: plain triangles use it, and need no texture of their own.
  const TextureRegion& White() { return Place(_white); }

  /// Changes with every wipe, which spoils all the regions handed out before it.
  int Edition() const { return _edition; }
  int Side() const { return _side; }
  /// Starts again with an empty page of that size.
  void Open(int side);

 private:
  std::shared_ptr<SDL_Texture> CreateTexture(glm::ivec2 size);
  glm::ivec2 FindRoom(glm::ivec2 size);
  /// Room for `area` pixels to go through on their way to a texture: the kept buffer, or else `once`.
  Bitmap::Pixel* Scratch(std::size_t area, std::unique_ptr<Bitmap::Pixel[]>& once);

  SDL_Renderer& _renderer;
  std::shared_ptr<SDL_Texture> _page;
  int _side = 0;
  int _edition = 0;
  std::vector<int> _filled;  // how far down each column is taken
  std::unique_ptr<Bitmap::Pixel[]> _scratch;
  std::size_t _scratchArea = 0;
  Entry _white{PackedBitmap({{1, 1}, {{255, 255, 255, 255}}, {Vec2(-1), Vec2(1)}})};
};

}  // namespace Engine
