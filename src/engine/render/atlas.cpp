#include "engine/render/atlas.h"

#include <SDL.h>

namespace Engine {
namespace {

/// Copies a bitmap into a texture with its edge pixels repeated all round, so that filtering never reads a neighbour.
TextureRegion Upload(const Bitmap& bitmap, std::shared_ptr<SDL_Texture> texture, glm::ivec2 textureSize,
                     glm::ivec2 corner) {
  const glm::ivec2 size = bitmap.Size + 2;
  std::vector<Bitmap::Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
  for (int y = -1; y <= bitmap.Size.y; ++y) {
    const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y, 0, bitmap.Size.y - 1));
    pixels.push_back(row[0]);
    pixels.insert(pixels.end(), row, row + bitmap.Size.x);
    pixels.push_back(row[bitmap.Size.x - 1]);
  }
  const SDL_Rect place{corner.x, corner.y, size.x, size.y};
  SDL_UpdateTexture(texture.get(), &place, pixels.data(), size.x * static_cast<int>(sizeof(Bitmap::Pixel)));

  const Vec2 topLeft = Vec2(corner + 1) / Vec2(textureSize);
  const Vec2 bottomRight = Vec2(corner + size - 1) / Vec2(textureSize);
  return {std::move(texture), bitmap.Area, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace

std::shared_ptr<SDL_Texture> Atlas::CreateTexture(glm::ivec2 size) {
  SDL_Texture* texture =
      SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

void Atlas::OpenPage() {
  _page = CreateTexture(glm::ivec2(PageSize));
  ++_pageCount;
  Upload({{1, 1}, {{255, 255, 255, 255}}, {}}, _page, glm::ivec2(PageSize), {0, 0});
  _shelves = {{0, 3, 3}};
}

TextureRegion Atlas::AddShared(const Bitmap& bitmap) {
  if (bitmap.Pixels.empty()) return {};
  const glm::ivec2 size = bitmap.Size + 2;
  if (size.x > PageSize || size.y > PageSize / 2) return AddAlone(bitmap);
  if (!_page) OpenPage();

  // Heights are rounded up, so that bitmaps of about one height share a shelf.
  const int grain = size.y < 64 ? 8 : size.y < 160 ? 16 : 32;
  const int height = (size.y + grain - 1) / grain * grain;
  auto shelf = std::ranges::find_if(
      _shelves, [&](const Shelf& old) { return old.Height == height && old.Used + size.x <= PageSize; });
  if (shelf == _shelves.end()) {
    if (_shelves.back().Top + _shelves.back().Height + height > PageSize) OpenPage();
    shelf = _shelves.insert(_shelves.end(), {_shelves.back().Top + _shelves.back().Height, height, 0});
  }

  TextureRegion region = Upload(bitmap, _page, glm::ivec2(PageSize), {shelf->Used, shelf->Top});
  region.IsShared = true;
  shelf->Used += size.x;
  return region;
}

TextureRegion Atlas::AddAlone(const Bitmap& bitmap) {
  if (bitmap.Pixels.empty()) return {};
  return Upload(bitmap, CreateTexture(bitmap.Size + 2), bitmap.Size + 2, {0, 0});
}

void Atlas::Clear() {
  _page = nullptr;
  _pageCount = 0;
}

}  // namespace Engine
