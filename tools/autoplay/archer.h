#pragma once

#include "engine/core/random.h"
#include "support/battle_game.h"

namespace Autoplay {

/// How far a hand strays from what was meant: one standard deviation of each.
struct HandError {
  float Degrees = 2;
  float PowerShare = 0.03f;
};

/// A hand that slips at release, and slips more at what it cannot see while it draws.
class Hand {
 public:
  Hand(HandError error, std::uint64_t seed) : _error(error), _dice(seed) {}

  HandError Error() const { return _error; }
  /// What he cannot see while he draws, he aims at by guess: twice as loosely.
  HandError ErrorAt(const Testing::BattleGame& game, Engine::Vec2 mark) const;
  /// One slip in the angle, in degrees, and one in the share of the power.
  std::pair<float, float> Slip(HandError error);

  /// A slip of the power never draws the bow past its full draw.
  static Testing::Aim Slipped(Testing::Aim aim, float degrees, float powerShare);

 private:
  float Gaussian();

  HandError _error;
  Engine::RandomStream _dice;
};

/// Chooses where each shot goes.
class Marksman {
 public:
  virtual ~Marksman() = default;
  /// A chest is worth a turn only while there is a shop still to come.
  virtual Testing::Aim NextShot(const Testing::BattleGame& game, bool wantsChests) = 0;
};

/// Chooses a shot as a practised player would who knows his hand: of every aim, the one that does best over the whole
/// spread of his error. Then he makes it with an unsteady hand.
class Archer : public Marksman {
 public:
  Archer(HandError error, std::uint64_t seed) : _hand(error, seed) {}

  Testing::Aim NextShot(const Testing::BattleGame& game, bool wantsChests) override;

 private:
  Hand _hand;
};

}  // namespace Autoplay
