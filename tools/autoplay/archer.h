#pragma once

#include "engine/core/random.h"
#include "support/battle_game.h"

namespace Autoplay {

/// How far a hand strays from what was meant: one standard deviation of each.
struct HandError {
  float Degrees = 2;
  float PowerShare = 0.03f;
};

/// Chooses a shot as a practised player would, by eye, and then makes it with an unsteady hand.
class Archer {
 public:
  Archer(HandError error, std::uint64_t seed) : _error(error), _dice(seed) {}

  /// A chest is worth a turn only while there is a shop still to come.
  Testing::Aim NextShot(const Testing::BattleGame& game, bool wantsChests);

 private:
  float Gaussian();

  HandError _error;
  Engine::RandomStream _dice;
};

}  // namespace Autoplay
