#pragma once

#include "engine/core/ref.h"

namespace Core::Cheats {

/// A panel of developer's shortcuts over the game. It is made only when the settings have cheats on.
class ICheatSystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
};

}  // namespace Core::Cheats
