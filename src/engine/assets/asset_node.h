#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value that remembers where it was written, so that an error names the right file even after one asset has
/// been merged over another. Nodes never change, and merged assets share them.
struct AssetNode {
  using Pointer = std::shared_ptr<const AssetNode>;
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind Type = Kind::Null;
  double Number = 0;  // 0 or 1 for a bool
  std::string Text;
  std::vector<Pointer> Children;
  std::vector<std::string> Keys;  // of an object's children
  std::string Place;              // "configs/x.json: _rows[2]._cost"

  /// The index of an object's member, or -1.
  int IndexOf(std::string_view key) const;
  /// How an error names a member of this value.
  std::string PlaceOf(std::string_view key) const;
};

/// Throws `AssetError`.
AssetNode::Pointer ParseAsset(std::string_view json, const std::string& file);

}  // namespace Engine
