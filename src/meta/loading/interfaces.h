#pragma once

#include "engine/core/ref.h"

namespace Meta::Loading {

/// Keeps the loading screen up while the game scene loads behind it, then unloads its own scene.
class ILoadingSystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
};

}  // namespace Meta::Loading
