#include "engine/render/texture_cache.h"

#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/render/font.h"

namespace Engine {
namespace {

/// What a frame may spend on making and uploading bitmaps that could wait.
constexpr std::chrono::microseconds FrameBudget{300};

// Art is sharp if it is stretched or shrunk by no more than this.
constexpr float MostStretch = 1.06f, MostShrink = 1.6f;
constexpr float LongestSide = 4000, ShortestLongSide = 8;  // pixels
constexpr float SmallestText = 8, LargestText = 400;

// In logical pixels, so that the same art counts as large in a window of any size.
constexpr float LargeArea = 900 * 900;
constexpr float SmallArea = 400 * 400, BlownUpArea = 850 * 850;
constexpr float PreviewArea = 360 * 360;
constexpr float LargeArtBudget = 12.0f * 1440 * 3120;
constexpr float SmallArtBudget = 30.0f * 1440 * 3120;

float AreaOf(Vec2 size) { return size.x * size.y; }

/// The first version that is sharp enough, else the sharpest there is.
template <class Versions>
auto Nearest(Versions& versions, float density) {
  const auto found = std::ranges::find_if(
      versions, [density](const auto& version) { return version.Density * MostStretch >= density; });
  return found == versions.end() && !versions.empty() ? found - 1 : found;
}

template <class Versions>
auto Insert(Versions& versions, typename Versions::value_type version) {
  const auto place = std::ranges::find_if(versions, [&](const auto& old) { return old.Density > version.Density; });
  return versions.insert(place, std::move(version));
}

}  // namespace

void TextureCache::BeginFrame(float screenScale) {
  _screenScale = screenScale;
  _frameStart = std::chrono::steady_clock::now();
  ++_frame;

  // Only after the window has been through many sizes.
  if (static_cast<float>(_keptPixels) > SmallArtBudget * screenScale * screenScale) Clear();
  // Making a page takes a while, so the first picture gets by with a small one.
  const int side = (screenScale > 0.4f ? 4096 : 2048) / (_frame == 1 && !_isPatient ? 4 : 1);
  if (_atlas.Side() < side) _atlas.Open(side);
  _sprites.resize(AssetStore::Get().Sprites().size());
  if (_frame % 30 == 0) DropUnusedLargeArt();
  if (_isPatient) return;

  while (HasTimeLeft()) {
    auto job = _worker.TakeFinished();
    if (!job) break;
    _sprites[job->Sprite->Id].IsOrdered = false;
    Store(*job->Sprite, job->Density, std::move(job->Result));
  }
  if (_frame > 1) WarmUp();  // the first picture comes first
}

void TextureCache::Clear() {
  _atlas.Open(_atlas.Side());
  _keptPixels = 0;
  _glyphs.clear();
  for (SpriteEntry& entry : _sprites) entry.Versions.clear();
  _warmedSprites = 0;
}

bool TextureCache::HasTimeLeft() const {
  return _isPatient || std::chrono::steady_clock::now() - _frameStart < FrameBudget;
}

void TextureCache::WarmUp() {
  for (const auto& sprites = AssetStore::Get().Sprites(); _warmedSprites < sprites.size(); ++_warmedSprites) {
    const SpriteAsset& sprite = sprites[_warmedSprites];
    if (_sprites[sprite.Id].Versions.empty()) _worker.Add(sprite, WarmDensity(sprite), false);
  }
  while (_nextLetterToWarm <= '~' && HasTimeLeft()) Font::Get().Rasterize(_nextLetterToWarm++, SmallestText, 0);
}

void TextureCache::DropUnusedLargeArt() {
  float total = 0;
  std::vector<Version>* oldestOwner = nullptr;
  const Version* oldest = nullptr;
  for (SpriteEntry& entry : _sprites) {
    for (const Version& version : entry.Versions) {
      if (!version.Entry.OwnTexture) continue;
      total += AreaOf(version.Entry.Region.Area.Size() * version.Density / _screenScale);
      if (oldest && oldest->LastUsedFrame <= version.LastUsedFrame) continue;
      oldest = &version;
      oldestOwner = &entry.Versions;
    }
  }
  if (oldest && total > LargeArtBudget && oldest->LastUsedFrame < _frame - 2) {
    oldestOwner->erase(oldestOwner->begin() + (oldest - oldestOwner->data()));
  }
}

/// Sizes come in steps of half an octave, one of which is exactly right for UI that is not scaled.
float TextureCache::StepAbove(float density) const {
  return _screenScale * std::exp2(std::ceil(2 * std::log2(density / MostStretch / _screenScale)) / 2);
}

/// One step up from the UI's own size also serves the world. Large art gets only a small stand-in.
float TextureCache::WarmDensity(const SpriteAsset& sprite) const {
  const float density = _screenScale * std::numbers::sqrt2_v<float>;
  return IsLarge(sprite, density) ? _screenScale * std::sqrt(PreviewArea / AreaOf(sprite.Size)) : density;
}

bool TextureCache::IsLarge(const SpriteAsset& sprite, float density) const {
  // Most of a part's file is trimmed away.
  return AreaOf(sprite.Size * density / _screenScale) > (sprite.IsPart ? 4.0f : 1.0f) * LargeArea;
}

Atlas::Entry TextureCache::Keep(PackedBitmap bitmap) {
  _keptPixels += static_cast<std::size_t>(bitmap.Size().x) * bitmap.Size().y;
  return {std::move(bitmap)};
}

void TextureCache::Store(const SpriteAsset& sprite, float density, PackedBitmap bitmap) {
  auto& versions = _sprites[sprite.Id].Versions;
  if (std::ranges::find(versions, density, &Version::Density) != versions.end()) return;
  Insert(versions, {density, IsLarge(sprite, density) ? _atlas.Alone(bitmap) : Keep(std::move(bitmap)), _frame});
}

const TextureRegion& TextureCache::ForSprite(const SpriteAsset& sprite, float density) {
  const float longSide = std::max(sprite.Size.x, sprite.Size.y);
  // Small art that is blown up hugely is a glow or a gradient, which gains nothing from more pixels.
  const bool isSmall = !sprite.IsPart && AreaOf(sprite.Size) <= SmallArea;
  const float most = isSmall ? _screenScale * std::sqrt(BlownUpArea / AreaOf(sprite.Size)) : LongestSide / longSide;
  density = std::min(std::max(density, ShortestLongSide / longSide), most);

  SpriteEntry& entry = _sprites[sprite.Id];
  auto version = Nearest(entry.Versions, density);
  const bool isSharp = version != entry.Versions.end() && version->Density * MostStretch * 1.001f >= density &&
                       version->Density <= density * MostShrink;
  if (!isSharp) {
    const float wanted = std::min(StepAbove(density), most);
    if (_isPatient || entry.Versions.empty()) {
      const float now = _isPatient ? wanted : WarmDensity(sprite);
      Store(sprite, now, PackedBitmap(Rasterize(sprite, now)));
      version = Nearest(entry.Versions, density);
    } else if (!std::exchange(entry.IsOrdered, true)) {
      _worker.Add(sprite, wanted, true);
    }
  }
  version->LastUsedFrame = _frame;
  return _atlas.Place(version->Entry);
}

std::vector<TextureCache::Version>& TextureCache::GlyphVersions(char32_t letter, float outline) {
  const auto key = static_cast<unsigned>(outline * 1000);
  auto glyphs = std::ranges::find(_glyphs, key, [](const auto& glyphs) { return glyphs->Outline; });
  if (glyphs == _glyphs.end()) glyphs = _glyphs.insert(glyphs, std::make_unique<Glyphs>(Glyphs{.Outline = key}));
  return letter < Glyphs::Common ? (*glyphs)->ByCode[letter] : (*glyphs)->Others[letter];
}

const TextureRegion& TextureCache::ForGlyph(char32_t letter, float pixelSize, float outline) {
  pixelSize = std::clamp(pixelSize, SmallestText, LargestText);
  std::vector<Version>& versions = GlyphVersions(letter, outline);
  const auto version = Nearest(versions, pixelSize);
  if (version != versions.end()) {
    // Letters are small, so they come in finer steps than art.
    const bool isSharp = version->Density * MostStretch >= pixelSize && version->Density <= pixelSize * 1.3f;
    if (isSharp || !HasTimeLeft()) return _atlas.Place(version->Entry);
  }
  const float size = std::exp2(std::ceil(3 * std::log2(pixelSize)) / 3);
  return _atlas.Place(
      Insert(versions, {size, Keep(PackedBitmap(Font::Get().Rasterize(letter, size, outline)))})->Entry);
}

}  // namespace Engine
