#pragma once

#include "engine/assets/sprite.h"

namespace Engine {

/// Reads just enough of an SVG file to measure it and to cut it into its top-level groups. Drawing it is the
/// rasteriser's business.
class SvgFile {
 public:
  /// Throws `AssetError`, whose message does not name the file.
  explicit SvgFile(std::string text);

  SpriteAsset Whole(const std::string& name) const;
  /// Each group with an id, as a file of its own that keeps the root's attributes and definitions.
  NamedList<SpriteAsset> Parts(const std::string& name) const;

 private:
  struct Group {
    std::string Id;
    Vec2 Pivot;
    std::string Text;
  };

  void ReadRoot(std::string_view tag);
  void ReadTopLevel(std::string_view tag, std::string_view element);
  Vec2 PivotIn(std::string_view tag, Vec2 byDefault) const;

  SpriteAsset _whole;
  std::string _rootTag;
  std::string _definitions;
  std::vector<Group> _groups;
};

}  // namespace Engine
