#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_node.h"
#include "engine/assets/template.h"

namespace Engine {

/// How the copies of a template get one of its components.
struct ComponentRecipe {
  Detail::ComponentType Type;
  const AssetNode* Fields;
  /// Else it is read again: its class cannot be copied, or its fields name objects of the tree, which a copy of the
  /// prototype's would still point at.
  bool IsCopied;
};

/// Turns a template into objects that are not yet alive. The first time, it reads the whole tree, so that references
/// can point anywhere in it, and then each component's fields. That makes the prototype, and every later copy starts
/// from it, reading again only what must be.
class TemplateBuilder {
 public:
  /// Sets the asset's prototype and recipes. Throws `AssetError`.
  static void Prepare(TemplateAsset& asset);
  /// A fresh copy of a prepared asset's prototype.
  static std::unique_ptr<Object> Copy(const TemplateAsset& asset);

 private:
  struct Unread {
    Component* Target;
    const AssetNode* Fields;
    ComponentRecipe* Recipe;  // to be told whether the component may be copied; null in a copy
  };

  std::unique_ptr<Object> BuildObject(const AssetNode& node, std::string name);
  void AddComponents(Object& object, const AssetNode& components);
  static void ReadFrame(Object& object, AssetReader& in);
  std::unique_ptr<Object> CopyObject(const Object& prototype);
  void ReadUnread();

  std::vector<ComponentRecipe> _recipes;         // while preparing
  const ComponentRecipe* _nextRecipe = nullptr;  // while copying
  std::vector<Unread> _unread;
};

}  // namespace Engine
