#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/raster_worker.h"

namespace Engine {

/// Keeps art and letters ready at about the sizes at which they are shown. All art is warmed up at one
/// likely size in the background; any other size is ordered when it is first wanted, and the nearest stands in for it
/// until it is ready.
class TextureCache {
 public:
  /// A patient cache makes each size on the spot instead, for a picture that must be sharp at once.
  TextureCache(Atlas& atlas, bool isPatient) : _atlas(atlas), _isPatient(isPatient) {}

  /// `screenScale` is the window's pixels to one logical pixel.
  void BeginFrame(float screenScale);

  /// `density` is the window's pixels to one of the art's. A region is good until the next call.
  const TextureRegion& ForSprite(const SpriteAsset& sprite, float density);
  const TextureRegion& ForGlyph(char32_t letter, float pixelSize, float outline);
  void Clear();

 private:
  struct Version {
    float Density;
    Atlas::Entry Entry;
    long LastUsedFrame = 0;
  };

  struct SpriteEntry {
    std::vector<Version> Versions;  // by density
    bool IsOrdered = false;
  };

  float StepAbove(float density) const;
  float WarmDensity(const SpriteAsset& sprite) const;
  bool IsLarge(const SpriteAsset& sprite, float density) const;
  void Store(const SpriteAsset& sprite, float density, PackedBitmap bitmap);
  Atlas::Entry Keep(PackedBitmap bitmap);
  void WarmUp();
  void DropUnusedLargeArt();
  bool HasTimeLeft() const;

  Atlas& _atlas;
  bool _isPatient;
  float _screenScale = 1;
  std::size_t _keptPixels = 0;
  long _frame = 0;
  std::chrono::steady_clock::time_point _frameStart;

  std::vector<SpriteEntry> _sprites;  // by id
  std::size_t _warmedSprites = 0;
  char32_t _nextLetterToWarm = '!';
  /// The letters of one outline. Those that most texts are made of are looked up by their code, as a text draws each
  /// of its letters in every picture.
  struct Glyphs {
    static constexpr char32_t Common = 128;
    unsigned Outline;  // in thousandths
    std::array<std::vector<Version>, Common> ByCode;
    std::unordered_map<char32_t, std::vector<Version>> Others;
  };
  std::vector<Version>& GlyphVersions(char32_t letter, float outline);

  std::vector<std::unique_ptr<Glyphs>> _glyphs;
  RasterWorker _worker;
};

}  // namespace Engine
