/*
 * Makes letters into white bitmaps with soft edges, at a chosen size and outline. ShapeOf draws a
 * letter once with SDL_ttf at a fixed size and stores each pixel's signed distance to the edge;
 * Rasterize samples those, so another size or outline needs no new drawing. The face is opened at
 * first need. A background thread may make shapes early, and while it runs Advance, CapHeight and
 * Rasterize take the mutex it uses.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/platform/window.h"

namespace Engine {
namespace {

constexpr int FaceSize = 112;
constexpr int Margin = static_cast<int>(Font::MaxOutline * FaceSize) + 2;
constexpr float DistanceSteps = 64;  // to a pixel
constexpr float Far = 1e8f;

/// Replaces each of a line's values by the least of (another's value + the square of the way to it). Done along rows
/// and then columns, that gives squared distances (the lower envelope of parabolas, after Felzenszwalb).
void SpreadAlong(float* line, std::ptrdiff_t stride, int count) {
  struct Parabola {
    float Apex, Height, From;
  };
  std::vector<Parabola> envelope;
  envelope.reserve(count);
  for (int index = 0; index < count; ++index) {
    Parabola next{static_cast<float>(index), line[index * stride], -Far};
    if (next.Height >= Far) continue;
    for (; !envelope.empty(); envelope.pop_back()) {
      const Parabola& last = envelope.back();
      // Where the new parabola sinks below the last: for apexes 0 and 4 with heights 0 and 8, that
      // is at (8 / 4 + 4 + 0) / 2 = 3. Unless this comes after the last one's own start, the last
      // is nowhere the lowest and is dropped.
      next.From = ((next.Height - last.Height) / (next.Apex - last.Apex) + next.Apex + last.Apex) / 2;
      if (next.From > last.From) break;
    }
    envelope.push_back(next);
  }
  if (envelope.empty()) return;
  // The line can be overwritten on the way, as the envelope holds its own copies of the heights.
  for (std::size_t index = 0, lowest = 0; index < static_cast<std::size_t>(count); ++index, line += stride) {
    const auto at = static_cast<float>(index);
    while (lowest + 1 < envelope.size() && envelope[lowest + 1].From < at) ++lowest;
    *line = envelope[lowest].Height + (at - envelope[lowest].Apex) * (at - envelope[lowest].Apex);
  }
}

/// For each pixel, the squared distance to the area that `coverage` describes.
std::vector<float> SquaredDistances(const std::vector<float>& coverage, glm::ivec2 size) {
  std::vector<float> grid;
  grid.reserve(coverage.size());
  for (const float share : coverage) {
    // Coverage places the edge within a pixel: at a half it runs through the centre and the gap is
    // 0, at a quarter it is 0.25 of a pixel away.
    const float gap = std::max(0.5f - share, 0.0f);
    grid.push_back(share > 0 ? gap * gap : Far);
  }
  for (std::ptrdiff_t y = 0; y < size.y; ++y) SpreadAlong(grid.data() + y * size.x, 1, size.x);
  for (int x = 0; x < size.x; ++x) SpreadAlong(grid.data() + x, size.x, size.y);
  return grid;
}

}  // namespace

Font::~Font() {
  if (_preparer.joinable()) {
    // The thread uses the face and the shapes, so it has to end before they go.
    _preparer.request_stop();
    _preparer.join();
  }
  if (_face) TTF_CloseFont(_face);
  if (_isOpened) TTF_Quit();
}

void Font::PrepareInBackground() {
  if (_preparer.joinable()) return;
  _isPreparing = true;
  _preparer = std::jthread([this](const std::stop_token& stop) {
    for (char32_t letter = '!'; letter <= '~' && !stop.stop_requested(); ++letter) {
      // Locked letter by letter, so that a caller can get in between two.
      const std::scoped_lock lock(_mutex);
      ShapeOf(letter);
    }
    _isPreparing.store(false, std::memory_order_release);
  });
}

std::unique_lock<std::mutex> Font::Share() {
  std::unique_lock lock(_mutex, std::defer_lock);
  // This acquire pairs with the release in the thread: whoever sees false also sees the finished
  // shapes, and goes on unlocked. From then on nothing guards the maps, so callers must keep to
  // one thread.
  if (_isPreparing.load(std::memory_order_acquire)) lock.lock();
  return lock;
}

TTF_Font* Font::Face() {
  // A failed opening is remembered too, so it is tried and logged once.
  if (_isOpened) return _face;
  _isOpened = true;
  const std::string file = (ProgramFolder() / "font.otf").string();
  if (TTF_Init() == 0) _face = TTF_OpenFont(file.c_str(), FaceSize);
  if (_face) {
    TTF_SetFontHinting(_face, TTF_HINTING_NONE);
  } else {
    Log::Error("{}: {}", file, TTF_GetError());
  }
  return _face;
}

float Font::Advance(char32_t letter) {
  const auto lock = Share();
  const auto [entry, isNew] = _advances.try_emplace(letter);
  int advance = 0;
  if (isNew && Face() && TTF_GlyphMetrics32(_face, letter, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    entry->second = static_cast<float>(advance) / FaceSize;
  }
  return entry->second;
}

float Font::CapHeight() {
  const auto lock = Share();
  int top = 0;
  if (Face()) TTF_GlyphMetrics32(_face, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return static_cast<float>(top) / FaceSize;
}

const Font::Shape& Font::ShapeOf(char32_t letter) {
  const auto [entry, isNew] = _shapes.try_emplace(letter);
  Shape& shape = entry->second;
  if (!isNew || !Face()) return shape;

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(_face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  int left = 0, bottom = 0, top = 0;
  if (!surface || TTF_GlyphMetrics32(_face, letter, &left, nullptr, &bottom, &top, nullptr) != 0) return shape;

  // The surface is a whole line high; only the rows of the letter are kept.
  const int baseRow = std::max(TTF_FontAscent(_face), top);
  // One spare row is kept on either side: with the baseline at 100, a top of 80 and a bottom of
  // -20, these are rows 19 to 120.
  const int firstRow = std::clamp(baseRow - top - 1, 0, surface->h);
  const int rows = std::clamp(baseRow - bottom + 1, firstRow, surface->h) - firstRow;
  shape.Size = glm::ivec2(surface->w, rows) + 2 * Margin;
  shape.Pen = Vec2(Margin + std::max(-left, 0), Margin + baseRow - firstRow);

  std::vector<float> coverage(static_cast<std::size_t>(shape.Size.x) * shape.Size.y);
  for (std::ptrdiff_t y = 0; y < rows; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + (y + firstRow) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      coverage[(y + Margin) * shape.Size.x + x + Margin] = static_cast<float>(row[x]) / 255;
    }
  }
  const std::vector<float> toInside = SquaredDistances(coverage, shape.Size);
  for (float& share : coverage) share = 1 - share;
  const std::vector<float> toOutside = SquaredDistances(coverage, shape.Size);
  for (std::size_t index = 0; index < coverage.size(); ++index) {
    // Above 0 outside the letter and below 0 inside. The cap keeps a letter with no coverage,
    // whose distance comes to 10000, within 16 bits: 255 * 64 is 16320.
    const float distance = std::min(std::sqrt(toInside[index]) - std::sqrt(toOutside[index]), 255.0f);
    shape.Distances.push_back(static_cast<std::int16_t>(distance * DistanceSteps));
  }
  return shape;
}

Bitmap Font::Rasterize(char32_t letter, float pixelSize, float outline) {
  const auto lock = Share();
  const Shape& shape = ShapeOf(letter);
  if (shape.Distances.empty()) return {};

  const float step = FaceSize / pixelSize;  // of the shape's pixels to one of the bitmap's
  const float inset = Margin - outline * FaceSize - 1.5f * step;
  Bitmap bitmap;
  bitmap.Size = glm::ceil((Vec2(shape.Size) - 2 * inset) / step);
  const Vec2 topLeft = Vec2(inset - shape.Pen.x, shape.Pen.y - inset) / float{FaceSize};
  const Vec2 extent = Vec2(bitmap.Size) / pixelSize;
  bitmap.Area = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};

  for (int y = 0; y < bitmap.Size.y; ++y) {
    for (int x = 0; x < bitmap.Size.x; ++x) {
      // The centre of the bitmap's pixel, less the half by which the shape's own samples are
      // offset.
      const Vec2 wanted = inset + (Vec2(x, y) + 0.5f) * step - 0.5f;
      // Leaves a right and a lower neighbour to read: of 50 columns, the last to start from is 48.
      const Vec2 at = glm::clamp(wanted, Vec2(0), Vec2(shape.Size) - 1.001f);
      const Vec2 share = glm::fract(at);
      const std::int16_t* above =
          &shape.Distances[static_cast<std::size_t>(at.y) * shape.Size.x + static_cast<int>(at.x)];
      const std::int16_t* below = above + shape.Size.x;
      const float sampled =
          Lerp(Lerp<float>(above[0], above[1], share.x), Lerp<float>(below[0], below[1], share.x), share.y);
      const float distance = sampled / DistanceSteps + glm::distance(wanted, at);
      // A ramp one bitmap pixel wide across the outline's edge: at a step of 4, a distance of 2
      // inside gives 1, the edge 0.5, and 2 outside 0.
      const float alpha = std::clamp(0.5f - (distance - outline * FaceSize) / step, 0.0f, 1.0f);
      bitmap.Pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
    }
  }
  return bitmap;
}

}  // namespace Engine
