#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset_reader.h"
#include "engine/scene/object.h"

namespace Engine {

struct TemplateAsset;

namespace Detail {

const TemplateAsset& LoadTemplate(const std::string& name, const AssetReader* referrer);
Object& PrototypeOf(const TemplateAsset& asset);
Object* Instantiate(const TemplateAsset* asset, Object* parent, std::optional<Vec2> position);

}  // namespace Detail

/// A tree of objects to make copies of, with a `T` on its root (any tree, for `Object`). An asset names it by its path
/// under "templates/". It is checked whole when it is loaded, so making a copy cannot fail.
template <class T = Object>
class Template {
 public:
  Template() = default;
  explicit Template(const TemplateAsset& asset) : _asset(&asset) {}

  explicit operator bool() const { return _asset != nullptr; }

  /// A copy that never comes to life, to look at. Null for an empty template.
  const T* Prototype() const { return _asset ? Detail::PrototypeOf(*_asset).template As<T>() : nullptr; }

  /// Makes a copy where the template places it within `parent`; with no parent, outside every scene. An empty template
  /// makes nothing.
  Ref<T> Instantiate(Object* parent = nullptr) const { return Make(parent, std::nullopt); }
  /// Makes a copy at a world position, unrotated.
  Ref<T> Instantiate(Object* parent, Vec2 position) const { return Make(parent, position); }

 private:
  Ref<T> Make(Object* parent, std::optional<Vec2> position) const {
    Object* root = Detail::Instantiate(_asset, parent, position);
    return root ? root->As<T>() : nullptr;
  }

  const TemplateAsset* _asset = nullptr;
};

template <class T>
inline constexpr bool IsLink<Template<T>> = true;

/// `T` must be complete where the field is read.
template <class T>
void ReadValue(AssetReader& in, Template<T>& value) {
  value = Template<T>(Detail::LoadTemplate(in.AsString(), &in));
  if (!value.Prototype()) in.Fail("the root of this template lacks the component that the key asks for");
}

/// For tests and tools; the game's templates come from configs. Throws `AssetError`.
template <class T = Object>
Template<T> LoadTemplate(const std::string& name) {
  return Template<T>(Detail::LoadTemplate(name, nullptr));
}

}  // namespace Engine
