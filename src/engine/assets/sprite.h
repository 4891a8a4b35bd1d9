#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_reader.h"

namespace Engine {

/// Art is drawn at this many of its own pixels to one world unit.
inline constexpr float PixelsPerUnit = 100;

/// A piece of vector art: a whole SVG file, or one of its top-level groups. Measures are its own pixels, y up.
struct SpriteAsset {
  std::string Name;
  int Id = 0;    // counts up from 0 in order of loading
  Vec2 Size{0};  // of the whole file, also for a group
  Vec2 Pivot{0};
  Vec2 FilePivot{0};              // for a group: the pivot of its file
  Vec2 SliceMin{0}, SliceMax{0};  // nine-slice borders: left and bottom, right and top
  bool IsPart = false;
  std::string Svg;

  bool IsSliced() const { return SliceMin + SliceMax != Vec2(0); }
};

/// Art shared by the whole application, or none. An asset names it `"ui/coin"` or `"characters/wren#head"`.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteAsset& asset) : _asset(&asset) {}

  explicit operator bool() const { return _asset != nullptr; }
  const SpriteAsset& operator*() const { return *_asset; }
  const SpriteAsset* operator->() const { return _asset; }
  bool operator==(const Sprite&) const = default;

 private:
  const SpriteAsset* _asset = nullptr;
};

void ReadValue(AssetReader& in, Sprite& sprite);

/// Every top-level group with an id in the file that `in` names, by id, in the order of drawing.
NamedList<Sprite> ReadSpriteParts(const AssetReader& in);

/// For tools; the game's sprites come from assets. Throws `AssetError`.
Sprite LoadSprite(const std::string& name);

}  // namespace Engine
