#pragma once

#include "engine/core/log.h"

namespace Engine {

/// The base of each piece of engine state that the `Application` owns. It lets the engine's free functions find that
/// piece for as long as it lives. Game code has no use for it.
template <class T>
class Module {
 public:
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  static bool Exists() { return _current != nullptr; }
  static T& Get() {
    if (!_current) Panic("the engine was called with no application running");
    return static_cast<T&>(*_current);
  }

 protected:
  Module() {
    if (_current) Panic("only one application can run at a time");
    _current = this;
  }
  ~Module() { _current = nullptr; }

 private:
  static inline Module* _current = nullptr;
};

}  // namespace Engine
