#pragma once

#include "common/scene/interfaces.h"
#include "engine/scene/object.h"

namespace Common {

class SimpleFrameCycle : public Engine::Component, public IFrameCycle {
 public:
  /// Its object stands outside every scene, and so outlives the loading scene.
  static SimpleFrameCycle& CreateInstance() {
    return Engine::Object::Create("SimpleFrameCycle")->Add<SimpleFrameCycle>();
  }

  void Update(float deltaTime) override { OnUpdate.Raise(deltaTime); }
  void FixedUpdate(float deltaTime) override { OnFixedUpdate.Raise(deltaTime); }
  void OnFocusChange(bool hasFocus) override { OnApplicationFocusChange.Raise(hasFocus); }
};

}  // namespace Common
