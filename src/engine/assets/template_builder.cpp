/*
 * Builds a template's prototype from its merged JSON, and makes copies of that prototype. Both
 * paths first create the whole tree of objects and queue the components whose fields need reading,
 * then ReadUnread fills them in, when references can reach any object of the tree. Preparing also
 * records a recipe for each component, and copying takes the recipes in the same order, so
 * BuildObject and CopyObject must walk the tree alike.
 */
#include "engine/assets/template_builder.h"

#include <map>

#include "engine/assets/asset_store.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

auto& ComponentTypes() {
  static std::map<std::string, Detail::ComponentType, std::less<>> types;
  return types;
}

/// The JSON object under a key, if there is one.
const AssetNode* Table(const AssetNode& node, AssetReader& in, std::string_view key) {
  if (!in.Has(key)) return nullptr;
  const AssetNode& table = *node.Children[node.IndexOf(key)];
  const AssetReader member = in.Member(key);
  if (table.Type != AssetNode::Kind::Object) member.Fail("expected an object");
  return &table;
}

// Follows names separated by slashes. Only the first may be the starting object itself: from
// "wren", the path "wren/head" looks for "head" within it. A match from Find comes before the
// object itself.
Object* FindPath(Object& from, std::string_view path, bool mayBeItself) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Object* found = from.Find(name);
  if (!found && mayBeItself && from.Name() == name) found = &from;
  return found && slash != std::string_view::npos ? FindPath(*found, path.substr(slash + 1), false) : found;
}

}  // namespace

void TemplateBuilder::Prepare(TemplateAsset& asset) {
  // A template that another's fields name is prepared in the middle of reading them, and its lookups are not theirs.
  struct OwnRequests {
    // Restores the counter on leaving, also after an exception. Otherwise the lookups of a nested
    // template would make ReadUnread think that the outer component had made them.
    int Outer = Detail::OwnerRequests();
    ~OwnRequests() { Detail::OwnerRequests() = Outer; }
  } ownRequests;
  TemplateBuilder builder;
  std::unique_ptr<Object> root = builder.BuildObject(*asset.Root, asset.Name);
  // BuildObject only touches "name" on each object; here the root's value, if given, replaces the
  // name taken from the path.
  AssetReader (*asset.Root)("name", root->_name);
  // The recipes stay where they are from here on, so the unread can point at them.
  for (std::size_t index = 0; index < builder._unread.size(); ++index) {
    // Pointers taken while _recipes was still growing could dangle. AddComponents adds one entry
    // to both lists for each component, so equal indexes belong together.
    builder._unread[index].Recipe = &builder._recipes[index];
  }
  builder.ReadUnread();
  // The asset receives its prototype and recipes only after all fields have been read without an
  // error.
  asset.Prototype = std::move(root);
  asset.Recipes = std::move(builder._recipes);
}

// The asset must have been through Prepare, and its Root must still be alive, because the recipes
// point at fields within it.
std::unique_ptr<Object> TemplateBuilder::Copy(const TemplateAsset& asset) {
  TemplateBuilder builder;
  builder._nextRecipe = asset.Recipes.data();
  std::unique_ptr<Object> root = builder.CopyObject(*asset.Prototype);
  builder.ReadUnread();
  return root;
}

void TemplateBuilder::ReadUnread() {
  for (const auto& [component, fields, recipe] : _unread) {
    AssetReader in(*fields, &component->Owner());
    const int requests = Detail::OwnerRequests();
    ReadValue(in, *component);
    // If the counter stands at 4 before the read and 4 after, the fields asked for no owner and
    // the component can be copied, provided that its type has a Copy. At 5 it is read anew for
    // each copy.
    if (recipe) recipe->IsCopied = recipe->Type.Copy && Detail::OwnerRequests() == requests;
  }
}

std::unique_ptr<Object> TemplateBuilder::BuildObject(const AssetNode& node, std::string name) {
  std::unique_ptr<Object> object(new Object(std::move(name)));
  AssetReader in(node);
  if (in.Has("name")) in.Member("name");  // it counts only on the root
  in("active", object->_isActiveSelf);
  in("layer", object->_layer);
  in("position", object->_position);
  in("rotation", object->_rotation);
  in("scale", object->_scale);
  ReadFrame(*object, in);
  // Components come before children, which gives the recipes the order that CopyObject expects.
  if (const AssetNode* components = Table(node, in, "components")) AddComponents(*object, *components);
  if (const AssetNode* children = Table(node, in, "children")) {
    for (std::size_t index = 0; index < children->Keys.size(); ++index) {
      // The key serves as the child's name.
      object->Adopt(BuildObject(*children->Children[index], children->Keys[index]));
    }
  }
  // Has to come after the reads above, so that the keys they ask for are known by then.
  in.RejectUnknownKeys();
  return object;
}

void TemplateBuilder::AddComponents(Object& object, const AssetNode& components) {
  for (std::size_t index = 0; index < components.Keys.size(); ++index) {
    const AssetNode& fields = *components.Children[index];
    const auto type = ComponentTypes().find(components.Keys[index]);
    if (type == ComponentTypes().end()) AssetReader(fields).Fail("no such component");
    _recipes.push_back({type->second, &fields, false});
    // The recipe pointer stays null until Prepare can set it.
    _unread.push_back({&object.Attach(type->second.Make()), &fields, nullptr});
  }
}

std::unique_ptr<Object> TemplateBuilder::CopyObject(const Object& prototype) {
  std::unique_ptr<Object> object(new Object(prototype._name));
  object->_layer = prototype._layer;
  object->_position = prototype._position;
  object->_rotation = prototype._rotation;
  object->_scale = prototype._scale;
  object->_frame = prototype._frame;
  object->_isActiveSelf = prototype._isActiveSelf;
  for (const auto& component : prototype._components) {
    // Advances once for each component, copied or not; a skipped step would pair all later
    // components with the wrong recipes.
    const ComponentRecipe& recipe = *_nextRecipe++;
    if (recipe.IsCopied) {
      object->Attach(recipe.Type.Copy(*component));
    } else {
      // Its fields wait until the whole copy exists, so that references resolve to objects of the
      // copy and not of the prototype.
      _unread.push_back({&object->Attach(recipe.Type.Make()), recipe.Fields, nullptr});
    }
  }
  for (const auto& child : prototype._children) object->Adopt(CopyObject(*child));
  return object;
}

void TemplateBuilder::ReadFrame(Object& object, AssetReader& in) {
  if (!in.Has("anchor") && !in.Has("pivot") && !in.Has("size")) return;
  // Any one of the three keys creates a frame, and those left out keep its defaults.
  Frame& frame = object._frame.emplace();
  in("pivot", frame.Pivot);
  in("size", frame.Size);
  if (!in.Has("anchor")) return;
  AssetReader anchor = in.Member("anchor");
  if (anchor.IsArray() && anchor.ItemCount() == 4) {
    // Four numbers give two corners: [0, 0, 1, 1] sets AnchorMin to (0, 0) and AnchorMax to (1,
    // 1). Any other form is read as one point that serves as both.
    anchor.Tuple(frame.AnchorMin.x, frame.AnchorMin.y, frame.AnchorMax.x, frame.AnchorMax.y);
  } else {
    ReadValue(anchor, frame.AnchorMin);
    frame.AnchorMax = frame.AnchorMin;
  }
}

bool Detail::RegisterComponent(std::string_view name, ComponentType type) {
  if (!ComponentTypes().emplace(name, type).second) Panic(fmt::format("two components are named {}", name));
  return true;
}

Object& Detail::ResolveObject(const AssetReader& in) {
  const std::string& path = in.AsString();
  if (!in.Owner()) in.Fail("only a template can refer to an object");
  if (path == ".") return *in.Owner();
  // Searches from the owner outwards, so the nearest match wins when several objects share a name.
  // The path "." means the owner and skips the search.
  for (Object* from = in.Owner(); from; from = from->Parent()) {
    if (Object* found = FindPath(*from, path, true)) return *found;
  }
  in.Fail(fmt::format("no object is named \"{}\"", path));
}

Object* Detail::Instantiate(const TemplateAsset* asset, Object* parent, std::optional<Vec2> position) {
  // A null asset, from an empty template, gives null without making a copy or asking for the
  // Stage.
  return asset ? &Stage::Get().BringToLife(TemplateBuilder::Copy(*asset), parent, position) : nullptr;
}

}  // namespace Engine
