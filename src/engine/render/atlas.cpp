#include "engine/render/atlas.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr int BytesPerPixel = sizeof(Bitmap::Pixel);
constexpr int ColumnWidth = 16;
constexpr std::size_t MostKeptArea = std::size_t{512} * 512;  // pixels of the buffer that uploads go through

/// Copies a bitmap into a texture with its edge pixels repeated all round, so that filtering never reads a neighbour.
/// `pixels` has room for it, and is written over.
TextureRegion Upload(const PackedBitmap& bitmap, Bitmap::Pixel* pixels, SDL_Texture* texture, glm::ivec2 textureSize,
                     glm::ivec2 corner) {
  const glm::ivec2 size = bitmap.Size() + 2;
  const auto row = [pixels, &size](int y) { return pixels + std::ptrdiff_t{y} * size.x; };
  bitmap.Unpack(row(1) + 1, size.x);
  for (int y = 1; y <= bitmap.Size().y; ++y) {
    row(y)[0] = row(y)[1];
    row(y)[size.x - 1] = row(y)[size.x - 2];
  }
  std::copy(row(1), row(2), row(0));
  std::copy(row(size.y - 2), row(size.y - 1), row(size.y - 1));
  const SDL_Rect place{corner.x, corner.y, size.x, size.y};
  SDL_UpdateTexture(texture, &place, pixels, size.x * BytesPerPixel);

  const Vec2 topLeft = Vec2(corner + 1) / Vec2(textureSize);
  const Vec2 bottomRight = Vec2(corner + size - 1) / Vec2(textureSize);
  return {texture, bitmap.Area(), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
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

void Atlas::Open(int side) {
  _page = nullptr;
  _page = CreateTexture(glm::ivec2(side));
  _side = side;
  _filled.assign(side / ColumnWidth, 0);
  ++_edition;
}

glm::ivec2 Atlas::FindRoom(glm::ivec2 size) {
  // It goes into the run of columns that is the least taken.
  const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
  auto best = _filled.begin();
  int top = _side;
  for (auto first = _filled.begin(); _filled.end() - first >= columns; ++first) {
    if (*first >= top) continue;
    if (const int taken = *std::max_element(first, first + columns); taken < top) {
      top = taken;
      best = first;
    }
  }
  if (top + size.y > _side) {
    std::ranges::fill(_filled, 0);
    ++_edition;
    top = 0;
  }
  std::fill_n(best, columns, top + size.y);
  return {static_cast<int>(best - _filled.begin()) * ColumnWidth, top};
}

const TextureRegion& Atlas::Place(Entry& entry) {
  if (entry.Edition == _edition || entry.Bitmap.IsEmpty()) return entry.Region;
  const glm::ivec2 size = entry.Bitmap.Size() + 2;
  if (size.x > _side || size.y > _side / 2) return (entry = Alone(entry.Bitmap)).Region;
  std::unique_ptr<Bitmap::Pixel[]> once;
  Bitmap::Pixel* pixels = Scratch(static_cast<std::size_t>(size.x) * size.y, once);
  entry.Region = Upload(entry.Bitmap, pixels, _page.get(), glm::ivec2(_side), FindRoom(size));
  entry.Edition = _edition;
  return entry.Region;
}

Atlas::Entry Atlas::Alone(const PackedBitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  const glm::ivec2 size = bitmap.Size();
  Entry entry{.OwnTexture = CreateTexture(size)};
  entry.Region = {entry.OwnTexture.get(), bitmap.Area(), {0, 1}, {1, 0}};
  std::unique_ptr<Bitmap::Pixel[]> once;
  Bitmap::Pixel* pixels = Scratch(static_cast<std::size_t>(size.x) * size.y, once);
  bitmap.Unpack(pixels, size.x);
  SDL_UpdateTexture(entry.Region.Texture, nullptr, pixels, size.x * BytesPerPixel);
  return entry;
}

// The pixels go through a buffer that is kept, so that an upload in the middle of a frame neither waits for fresh
// memory nor clears it first. A rare big one gets a buffer of its own, which is let go at once.
Bitmap::Pixel* Atlas::Scratch(std::size_t area, std::unique_ptr<Bitmap::Pixel[]>& once) {
  if (area > _scratchArea && area <= MostKeptArea) {
    _scratchArea = std::min(std::max(area, 2 * _scratchArea), MostKeptArea);
    _scratch = std::make_unique_for_overwrite<Bitmap::Pixel[]>(_scratchArea);
  }
  return area <= _scratchArea ? _scratch.get() : (once = std::make_unique_for_overwrite<Bitmap::Pixel[]>(area)).get();
}

}  // namespace Engine
