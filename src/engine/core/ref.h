#pragma once

#include <concepts>
#include <memory>

#include "engine/core/log.h"

namespace Engine {

/// Something whose death others can notice: scene objects, components and services. Only such a thing can be held by
/// a `Ref`, listen to an `Event` or be the target of a tween.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

 protected:
  /// Turns every `Ref` empty ahead of the destructor.
  void Expire() { *_isAlive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// A pointer that turns empty when its object is gone. It owns nothing. Following an empty one stops the program, so
/// test it first wherever the object may have been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  /// `T` may be a plain interface, as long as the object behind it is `Tracked`.
  Ref(T* object) : _object(object) {
    if (!object) return;
    if constexpr (std::derived_from<std::remove_const_t<T>, Tracked>) {
      _isAlive = static_cast<const Tracked*>(object)->_isAlive;
    } else {
      _isAlive = dynamic_cast<const Tracked&>(*object)._isAlive;
    }
  }

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : _object(other.Get()), _isAlive(other._isAlive) {}

  T* Get() const { return _object && *_isAlive ? _object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) Panic("an empty Ref was followed");
    return *object;
  }

 private:
  template <class Other>
  friend class Ref;

  T* _object = nullptr;
  std::shared_ptr<const bool> _isAlive;
};

}  // namespace Engine
