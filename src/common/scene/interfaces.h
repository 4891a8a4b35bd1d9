#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace Common {

/// The engine's per-frame calls, as events for the services. Times are scaled seconds.
class IFrameCycle {
 public:
  Engine::Event<float> OnUpdate;
  Engine::Event<float> OnFixedUpdate;
  Engine::Event<bool> OnApplicationFocusChange;

  virtual ~IFrameCycle() = default;
};

class IMainCamera : public Engine::Tracked {
 public:
  /// Null until `Initialize` has found it.
  virtual Engine::Camera* Camera() const = 0;
  virtual void Initialize(std::string_view cameraKey) = 0;
};

/// The parent of what is spawned in a battle.
class IGameContainer {
 public:
  virtual ~IGameContainer() = default;

  virtual Engine::Object& Container() const = 0;
};

}  // namespace Common
