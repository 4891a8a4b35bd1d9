#pragma once

#include "engine/core/ref.h"

namespace Meta::PlayerInfo {

/// The player's own level and experience, apart from the heroes' levels.
class IPlayerInfoSystem : public Engine::Tracked {
 public:
  /// Once, after the saves are loaded.
  virtual void Initialize() = 0;
  /// Gains one level at most; the rest waits for the next call. At the highest level it does nothing.
  virtual void AddPlayerExp(int value) = 0;
};

}  // namespace Meta::PlayerInfo
