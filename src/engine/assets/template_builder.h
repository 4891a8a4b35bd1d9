#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_node.h"
#include "engine/assets/template.h"

namespace Engine {

/// Turns a template into objects that are not yet alive: first the whole tree, so that references can point anywhere
/// in it, and then each component's fields.
class TemplateBuilder {
 public:
  /// Throws `AssetError`.
  static std::unique_ptr<Object> Build(const TemplateAsset& asset);

 private:
  struct Unread {
    Component* Target;
    const AssetNode* Fields;
  };

  std::unique_ptr<Object> BuildObject(const AssetNode& node, std::string name);
  void AddComponents(Object& object, const AssetNode& components);
  static void ReadFrame(Object& object, AssetReader& in);

  std::vector<Unread> _unread;
};

}  // namespace Engine
