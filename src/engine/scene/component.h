#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

class AssetReader;
class Collider;
class Object;
struct DrawState;

/// The calls that come every frame, in their order. A component is listed only for those that its class overrides, in
/// public.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate, Layout };

/// One thing that a scene object is or does: a picture, a body, a behaviour of the game. Its constructor and `Read`
/// only set fields, because templates are checked by building a prototype that never comes to life. Copies of the
/// template are then made from the prototype's components with the copy constructor, so those fields must be plain
/// values: nothing shared with other copies, and nothing that points at the tree except what was found through the
/// reader's `Owner`, which is read again. A class that cannot keep to that deletes its copy constructor.
class Component : public Tracked {
 public:
  Object& Owner() const { return *_owner; }

  void SetEnabled(bool value);
  /// Enabled, on an object that is active in a living scene.
  bool IsLive() const { return _isLive; }

  /// Takes this component off its object at the end of the frame.
  void DestroyComponent();

  /// Names the component's keys in a template.
  virtual void Read(AssetReader&) {}

  /// Once, when the whole template's references are set, active or not, and after the components below it.
  virtual void OnCreate() {}
  /// Whenever `IsLive` changes, destruction included.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, when the component is first live, before its first update.
  virtual void Start() {}
  /// At the end of the frame, while all that is being destroyed with it still exists.
  virtual void OnDestroy() {}

  // The phases. Times are scaled seconds.
  virtual void FixedUpdate(float) {}
  virtual void Update(float) {}
  virtual void Animate(float) {}
  virtual void LateUpdate(float) {}
  virtual void Layout(float) {}

  virtual void OnFocusChange(bool) {}
  /// This object or one above it has been given a new parent.
  virtual void OnParentChange() {}
  virtual void OnLayerChange() {}

  // Contacts reach the components on a collider's object and on its body's object, with the other side's collider.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}

  /// The say that a component has in how its object and those below it are drawn and touched.
  virtual void Present(DrawState&) {}

  /// `dynamic_cast<T*>`, which finding components does so often that it showed in a blast's frame. Whether a class of
  /// component is a `T` is found out by its first component that is asked, and remembered. On the game's thread only.
  template <class T>
  static T* Cast(Component* component);

  template <class T>
  static std::unique_ptr<Component> Make();
  /// A copy of a prototype's component: its fields, but a new identity, on no object yet.
  template <class T>
  static std::unique_ptr<Component> Copy(const Component& prototype);

 protected:
  Component() = default;
  /// Only the fields that a template sets; all that comes with life starts afresh.
  Component(const Component& other)
      : Tracked(),
        _kind(other._kind),
        _phases(other._phases),
        _isEnabled(other._isEnabled),
        _presents(other._presents) {}

 private:
  friend class Object;
  friend class Stage;
  friend class TemplateBuilder;

  /// A number for its class, given when the first of that class is made.
  template <class T>
  static std::uint16_t KindOf() {
    static const std::uint16_t kind = _kinds++;
    return kind;
  }
  static inline std::uint16_t _kinds = 0;
  static constexpr std::uint16_t RememberedKinds = 512;  // the game has about a hundred

  Object* _owner = nullptr;
  std::uint16_t _kind = 0;
  std::uint8_t _phases = 0;        // one bit for each `Phase` that the class overrides
  std::uint8_t _listedPhases = 0;  // those in whose list the stage holds it now
  bool _isEnabled = true;
  bool _isLive = false;
  bool _isCreated = false;
  bool _knowsItIsLive = false;  // which of `OnEnable` and `OnDisable` it heard last
  bool _isStarted = false;
  bool _presents = false;  // its class overrides `Present`
};

template <class T>
T* Component::Cast(Component* component) {
  enum Answer : std::uint8_t { Unknown, Yes, No };
  // By kind. It needs no destructor, so that an object destroyed as the program ends may still be looked in.
  static std::array<Answer, RememberedKinds> isT{};
  const bool isRemembered = component->_kind < RememberedKinds;
  Answer answer = isRemembered ? isT[component->_kind] : Unknown;
  if (answer == Unknown) {
    answer = dynamic_cast<T*>(component) ? Yes : No;
    if (isRemembered) isT[component->_kind] = answer;
  }
  if (answer == No) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);  // an interface beside the component's base
  }
}

template <class T>
std::unique_ptr<Component> Component::Make() {
  std::unique_ptr<Component> component = std::make_unique<T>();
  component->_kind = KindOf<T>();
  // A method that the class does not override still has the type of the base's.
  const auto note = [&component](Phase phase, auto method) {
    if (!std::is_same_v<decltype(method), void (Component::*)(float)>)
      component->_phases |= 1 << static_cast<int>(phase);
  };
  note(Phase::FixedUpdate, &T::FixedUpdate);
  note(Phase::Update, &T::Update);
  note(Phase::Animate, &T::Animate);
  note(Phase::LateUpdate, &T::LateUpdate);
  note(Phase::Layout, &T::Layout);
  component->_presents = !std::is_same_v<decltype(&T::Present), void (Component::*)(DrawState&)>;
  return component;
}

template <class T>
std::unique_ptr<Component> Component::Copy(const Component& prototype) {
  return std::make_unique<T>(static_cast<const T&>(prototype));
}

namespace Detail {

struct ComponentType {
  std::unique_ptr<Component> (*Make)();
  /// Null for a class that cannot be copied.
  std::unique_ptr<Component> (*Copy)(const Component&);
};

template <class T>
constexpr ComponentType TypeOf() {
  if constexpr (std::is_copy_constructible_v<T>) {
    return {&Component::Make<T>, &Component::Copy<T>};
  } else {
    return {&Component::Make<T>, nullptr};
  }
}

bool RegisterComponent(std::string_view name, ComponentType type);

}  // namespace Detail
}  // namespace Engine

/// Lets templates use a component under its class's name. Goes in the class's source file, inside its namespace.
#define ENGINE_COMPONENT(Class) ENGINE_COMPONENT_NAMED(Class, #Class)

/// The same, for a class that shares its name with one in another namespace.
#define ENGINE_COMPONENT_NAMED(Class, Name)                  \
  [[maybe_unused]] static const bool Is##Class##Registered = \
      ::Engine::Detail::RegisterComponent(Name, ::Engine::Detail::TypeOf<Class>())
