#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_reader.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/scope.h"

namespace Engine {

/// How a UI object hangs in its parent's rectangle. Anchors and pivot are shares of a rectangle.
struct Frame {
  Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
  Vec2 Pivot{0.5f};
  Vec2 Size{0};  // added to the span between the anchors

  bool operator==(const Frame&) const = default;
};

/// A node of the scene: a name, a place relative to its parent, children and components. A UI object has a `Frame`
/// too. Positions and rotations are in the world unless they are called local; on a screen canvas, the world is the
/// screen in logical pixels.
class Object final : public Tracked {
 public:
  ~Object() override;

  /// An empty object. With no parent it stands outside every scene, and survives their unloading.
  static Ref<Object> Create(std::string name, Object* parent = nullptr);
  /// Destroys it, with all below it, at the end of the frame. Asking twice is harmless.
  void Destroy();

  const std::string& Name() const { return _name; }
  /// The physics layer, by name.
  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string_view layer);
  /// Flows and tweens that end with this object.
  Scope& Life() { return _life; }

  void SetActive(bool value);
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Active, and so is everything above it.
  bool IsActive() const { return _isActive; }

  // The tree.
  Object* Parent() const;
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  /// Keeps its place in the world.
  void SetParent(Object* parent);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  /// The shallowest object below this one with that name.
  Object* Find(std::string_view name) const;

  // Components. `T` may be a base class or an interface.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T>
  T* Get() const;
  /// On this object, else on the nearest above.
  template <class T>
  T* GetInParents() const;
  /// On this object, else on the first below, active or not.
  template <class T>
  T* GetInChildren() const;
  /// Calls `visit` with every `T` on this object and below, active or not. It must not change the tree.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const;
  /// `Get<T>`, or the object itself for `Object`.
  template <class T>
  T* As();
  template <class T>
  T& Add();
  /// Whether it has, or has had, a component with a say in how it is drawn and touched. The walk that gathers the
  /// picture need not look at the components of the rest, which are most objects.
  bool MayPresent() const { return _mayPresent; }

  // Its place.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  const Affine& World() const;
  Vec2 Position() const { return World().Origin; }
  void SetPosition(Vec2 position);
  /// The angle of `Right`.
  float Rotation() const { return AngleOf(World().X); }
  void SetRotation(float degrees) { SetRight(DirectionOf(degrees)); }
  Vec2 Right() const { return Normalized(World().X); }
  Vec2 Up() const { return Normalized(World().Y); }
  /// Turns the object's x axis along a direction; a zero direction changes nothing.
  void SetRight(Vec2 direction);
  /// How long its axes are in the world; never negative.
  Vec2 WorldScale() const { return {glm::length(World().X), glm::length(World().Y)}; }
  /// Changes whenever `World` may have changed.
  unsigned PoseVersion() const;

  // Its rectangle, for UI objects.
  bool HasFrame() const { return _frame.has_value(); }
  Frame GetFrame() const { return _frame.value_or(Frame{}); }
  void SetFrame(const Frame& frame);
  /// The pivot's offset from the anchors. For an object with no frame, its local position.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position);
  /// In its own space, around the pivot; empty with no frame.
  const Rect& LocalRect() const;
  Rect WorldRect() const { return World().Bounds(LocalRect()); }

 private:
  friend class Stage;
  friend class TemplateBuilder;

  explicit Object(std::string name);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  Component& AddLiving(std::unique_ptr<Component> component);
  Vec2 AnchorPoint() const;
  void MarkMoved();
  void RefreshActive();
  void PropagateActive();
  std::vector<Component*> AllComponents() const;

  // What a walk down the tree reads of each object comes first, to share as few cache lines as it can.
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isDying = false;  // nothing can make it active again
  bool _mayPresent = false;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  std::string _name;
  std::string _layer = "Default";
  Scope _life;

  Vec2 _position{0};
  float _rotation = 0;
  Vec2 _scale{1};
  std::optional<Frame> _frame;

  // Worked out on demand. Whenever an object is marked moved, so is everything below it.
  mutable Affine _world;
  mutable Rect _rect;
  mutable unsigned _poseVersion = 0;
  mutable bool _isMoved = true;
};

template <class T>
T* Object::Get() const {
  for (const auto& component : _components) {
    if (T* found = Component::Cast<T>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  for (const Object* object = this; object; object = object->_parent) {
    if (T* found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (T* found = Get<T>()) return found;
  for (const auto& child : _children) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T, class Visit>
void Object::ForEach(Visit&& visit) const {
  for (const auto& component : _components) {
    if (T* found = Component::Cast<T>(component.get())) visit(*found);
  }
  for (const auto& child : _children) child->ForEach<T>(visit);
}

template <class T>
T* Object::As() {
  if constexpr (std::is_same_v<T, Object>) {
    return this;
  } else {
    return Get<T>();
  }
}

template <class T>
T& Object::Add() {
  return static_cast<T&>(AddLiving(Component::Make<T>()));
}

namespace Detail {
Object& ResolveObject(const AssetReader& in);
}

template <class T>
inline constexpr bool IsLink<Ref<T>> = true;

/// A template refers to one of its own objects by name: the nearest of that name, looking below the referring object
/// first and then ever further up. `"."` is that object itself, and `"Card/Icon"` is the `Icon` within `Card`.
template <class T>
void ReadValue(AssetReader& in, Ref<T>& ref) {
  ref = Detail::ResolveObject(in).As<T>();
  if (!ref) in.Fail("\"" + in.AsString() + "\" lacks the component that the key asks for");
}

}  // namespace Engine
