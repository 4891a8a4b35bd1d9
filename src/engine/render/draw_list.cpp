/*
 * Turns the gathered renderers into triangles in window pixels and hands them to SDL. Build paints
 * the picture and Submit plays back the resulting lists, so a Build comes first. For each item it
 * draws, Paint sets the transform, view, clip and tint that the drawing functions then read; these
 * add vertices to the current batch, or start another when the texture or clip differs. Painting
 * can wipe the atlas on the way, so Build compares its edition and may paint again.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr int LargestAtlas = 8192;

SDL_FPoint ToPoint(Vec2 point) { return {point.x, point.y}; }

SDL_Rect ToPixels(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.Min), max = glm::round(rect.Max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The root of the area's growth, so a scale of 2 by 8 counts as 4. The determinant is below 0
// where one axis is flipped, as on the way to the window.
float ScaleOf(const Affine& transform) { return std::sqrt(std::abs(transform.Determinant())); }

}  // namespace

// Every vertex of a picture passes through here, so where the machine can, the four channels go at once and with no
// branch.
SDL_Color ToBytes(Color color, Color tint) {
  SDL_Color bytes;
#if defined(__SSE2__)
  static_assert(sizeof(Color) == sizeof(__m128) && sizeof(SDL_Color) == sizeof(int));
  __m128 shares, by;
  std::memcpy(&shares, &color, sizeof shares);
  std::memcpy(&by, &tint, sizeof by);
  // The factor is 256 with a cut at 255, so that truncation shares out the bytes evenly: 0.5 gives
  // 128, and 1 gives 256, which becomes 255.
  shares = _mm_mul_ps(shares, _mm_mul_ps(by, _mm_set1_ps(256)));
  // The lesser of 255 and no number is no number, and the greater of that and 0 is 0.
  shares = _mm_max_ps(_mm_min_ps(_mm_set1_ps(255), shares), _mm_setzero_ps());
  const __m128i whole = _mm_cvttps_epi32(shares);
  const __m128i narrow = _mm_packs_epi32(whole, whole);
  const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(narrow, narrow));
  std::memcpy(&bytes, &packed, sizeof bytes);
#else
  const auto toByte = [](float share) { return static_cast<Uint8>(share > 0 ? std::min(share * 256, 255.0f) : 0); };
  const Color shares = color * tint;
  bytes = {toByte(shares.R), toByte(shares.G), toByte(shares.B), toByte(shares.A)};
#endif
  return bytes;
}

void DrawList::Build(const Rect& viewport) {
  _viewport = viewport;
  const Vec2 scale = viewport.Size() / Screen::Size();
  _textures.BeginFrame(scale.y);
  _presentation.Gather();

  // If the atlas fills up on the way, the picture is painted again on the wiped page, and then on a larger one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt == 2) _atlas.Open(std::min(_atlas.Side() * 2, LargestAtlas));
    const int edition = _atlas.Edition();
    // Screen heights go up and window rows go down, so height 0 lies at the viewport's bottom.
    Paint(Affine::From({viewport.Min.x, viewport.Max.y}, 0, {scale.x, -scale.y}));
    if (_atlas.Edition() == edition) break;
  }
}

void DrawList::Paint(const Affine& screenToWindow) {
  _vertices.Clear();
  _indices.Clear();
  _batches.clear();
  _isClipNew = true;

  const Camera* camera = _presentation.Camera;
  _background = camera ? camera->Background : Color{0, 0, 0, 1};
  const Affine worldToWindow = camera ? screenToWindow * camera->Projection() : Affine{};

  for (const Presentation::Item& item : _presentation.Items()) {
    const DrawState& state = item.State;
    // With no camera there is no way from the world to the window, so only the items on the screen
    // are drawn.
    if (!item.Picture || state.Tint.A <= 0 || (!state.IsOnScreen && !camera)) continue;
    const Affine& toWindow = state.IsOnScreen ? screenToWindow : worldToWindow;
    const Rect clip = state.Clip ? _viewport.Intersection(toWindow.Bounds(*state.Clip)) : _viewport;
    if (clip.Size().x < 1 || clip.Size().y < 1) continue;
    // The flag is added to, not replaced: an item may bring a new clip and draw nothing, and the
    // next one with that clip must still start a batch.
    _isClipNew |= clip != _clip;
    _clip = clip;
    _toWindow = toWindow * state.Nudge;
    // The clip taken back into the renderer's own space. Under a rotation this is the box around
    // it, so it may be larger than what shows.
    _view = _toWindow.Inverse().Bounds(_clip);
    _tint = state.Tint;
    item.Picture->Draw(*this);
  }
}

void DrawList::Submit(SDL_Renderer& renderer) const {
  // The last batch's clip, still set from the frame before, would otherwise cut the background
  // fill.
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  // The whole window goes black first, so that what lies outside the viewport stays black; a black
  // background then needs no fill.
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  if (const SDL_Color back = ToBytes(_background); back.r || back.g || back.b) {
    const SDL_Rect viewport = ToPixels(_viewport);
    SDL_SetRenderDrawColor(&renderer, back.r, back.g, back.b, 255);
    SDL_RenderFillRect(&renderer, &viewport);
  }

  for (auto batch = _batches.begin(); batch != _batches.end(); ++batch) {
    const bool isLast = batch + 1 == _batches.end();
    // A batch ends where the next one begins, and the last one at the end of the lists.
    const std::size_t vertexEnd = isLast ? _vertices.Size() : batch[1].FirstVertex;
    const std::size_t indexEnd = isLast ? _indices.Size() : batch[1].FirstIndex;
    const SDL_Rect clip = ToPixels(batch->Clip);
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_RenderGeometry(&renderer, batch->Texture, _vertices.Data() + batch->FirstVertex,
                       static_cast<int>(vertexEnd - batch->FirstVertex), _indices.Data() + batch->FirstIndex,
                       static_cast<int>(indexEnd - batch->FirstIndex));
  }
}

bool DrawList::IsVisible(const Affine& transform, const Rect& area, Color tint) const {
  return tint.A > 0 && transform.Determinant() != 0 && _view.Overlaps(transform.Bounds(area));
}

SDL_Color DrawList::Tinted(Color color) const { return ToBytes(color, _tint); }

void DrawList::StartBatch(SDL_Texture* texture) {
  // The clip may have changed and changed back with nothing drawn between, and then the last batch
  // still fits.
  if (_batches.empty() || _batches.back().Texture != texture || _batches.back().Clip != _clip) {
    _batches.push_back({texture, _clip, _vertices.Size(), _indices.Size()});
  }
  _isClipNew = false;
}

void DrawList::AddQuad(const TextureRegion& region, const Affine& toWindow, const Rect& place, const Rect& art,
                       Color color) {
  if (!region.Texture) return;
  // Comes before Extend, because the number is taken from the vertices there are so far.
  const int first = JoinBatch(region.Texture);
  const SDL_Color bytes = Tinted(color);
  // Most quads show the whole region, whose corners are known.
  const bool isWhole = art == region.Area;
  const Vec2 uvMin = isWhole ? region.UvMin : region.UvAt(art.Min);
  const Vec2 uvMax = isWhole ? region.UvMax : region.UvAt(art.Max);
  // The other corners are a step along either side from the first.
  const Vec2 corner = toWindow.Point(place.Min);
  const Vec2 across = toWindow.X * place.Size().x, up = toWindow.Y * place.Size().y;
  SDL_Vertex* vertex = _vertices.Extend(4);
  vertex[0] = {ToPoint(corner), bytes, {uvMin.x, uvMin.y}};
  vertex[1] = {ToPoint(corner + across), bytes, {uvMax.x, uvMin.y}};
  vertex[2] = {ToPoint(corner + across + up), bytes, {uvMax.x, uvMax.y}};
  vertex[3] = {ToPoint(corner + up), bytes, {uvMin.x, uvMax.y}};
  // Two triangles share the diagonal: with 8 as the first vertex, they are 8, 9, 10 and 8, 10, 11.
  int* index = _indices.Extend(6);
  index[0] = index[3] = first;
  index[1] = first + 1;
  index[2] = index[4] = first + 2;
  index[5] = first + 3;
}

void DrawList::DrawSprite(Sprite sprite, const Affine& transform, Color tint) {
  if (!sprite) return;
  // From the art's pixels, counted from its pivot.
  const Affine fromArt{transform.X / PixelsPerUnit, transform.Y / PixelsPerUnit,
                       transform.Point(-sprite->Pivot / PixelsPerUnit)};
  if (!IsVisible(fromArt, {Vec2(0), sprite->Size}, tint)) return;
  const Affine toWindow = _toWindow * fromArt;
  const TextureRegion& region = _textures.ForSprite(*sprite, ScaleOf(toWindow));
  AddQuad(region, toWindow, region.Area, region.Area, tint);
}

void DrawList::DrawSprite(Sprite sprite, const Affine& transform, const Rect& area, Color tint, float borderScale) {
  if (!sprite || !IsVisible(transform, area, tint)) return;
  const Affine toWindow = _toWindow * transform;

  if (!sprite->IsSliced()) {
    const Vec2 stretch = area.Size() / sprite->Size;
    // One density has to serve both axes, so it takes the geometric mean of the stretch: 4 by 1
    // asks for 2.
    const TextureRegion& region = _textures.ForSprite(*sprite, ScaleOf(toWindow) * std::sqrt(stretch.x * stretch.y));
    const Rect place{area.Min + region.Area.Min * stretch, area.Min + region.Area.Max * stretch};
    return AddQuad(region, toWindow, place, region.Area, tint);
  }

  // Borders that do not fit are squeezed.
  const TextureRegion& region = _textures.ForSprite(*sprite, ScaleOf(toWindow) * borderScale);
  // Each axis is squeezed on its own: at a borderScale of 1, two borders of 10 in a width of 10
  // get 0.5, and so 5 each. The floor of 1 keeps borders of 0 from dividing by 0.
  const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(sprite->SliceMin + sprite->SliceMax, 1.0f));
  const std::array places{area.Min, area.Min + sprite->SliceMin * scale, area.Max - sprite->SliceMax * scale, area.Max};
  const std::array cuts{Vec2(0), sprite->SliceMin, sprite->Size - sprite->SliceMax, sprite->Size};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      const Rect place = cell(places);
      // Squeezed borders leave a middle of no size, which is skipped.
      if (place.Size().x > 0 && place.Size().y > 0) AddQuad(region, toWindow, place, cell(cuts), tint);
    }
  }
}

void DrawList::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.empty()) return;
  // Some renderers fill faster with no texture, so the white spot is used only where it saves a draw call.
  const TextureRegion& spot = _atlas.White();
  const bool isOnAtlas = !_batches.empty() && _batches.back().Texture == spot.Texture;
  const int first = JoinBatch(isOnAtlas ? spot.Texture : nullptr);
  // All the vertices take the same point of white, so only their own colours show.
  const Vec2 white = spot.UvAt(Vec2(0));
  SDL_Vertex* vertex = _vertices.Extend(vertices.size());
  for (const Vertex& given : vertices) {
    *vertex++ = {ToPoint(_toWindow.Point(given.Position)), Tinted(given.Color), {white.x, white.y}};
  }
  // The caller counts from 0 in its own vertices, but the batch may hold others already.
  std::ranges::transform(indices, _indices.Extend(indices.size()), [first](int index) { return first + index; });
}

void DrawList::DrawGlyph(char32_t letter, const Affine& transform, Vec2 origin, float size, float outline,
                         Color color) {
  // A glyph's region is measured in shares of the font size, so the size scales it to the text's
  // units.
  const Affine toWindow = _toWindow * transform * Affine::From(origin, 0, Vec2(size));
  const TextureRegion& region = _textures.ForGlyph(letter, ScaleOf(toWindow), outline);
  AddQuad(region, toWindow, region.Area, region.Area, color);
}

}  // namespace Engine
