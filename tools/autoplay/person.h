#pragma once

#include <optional>
#include <vector>

#include "autoplay/archer.h"
#include "core/buffs/configs.h"
#include "core/players/configs.h"

namespace Autoplay {

/// Chooses a shot as a person does, by what he sees. He picks the enemy who will hurt him most soonest, or a trap that
/// would hurt several, and aims at its head or its trigger: with the flat shot at full draw when nothing stands in its
/// way, else with a lob. He judges the arc as well as the dots show it, and never weighs a shot against his own error.
/// His hand slips as the bot's does; his next shot at the same mark, of the same kind, slips half as much, since he has
/// seen on the kept path where the last one went.
class Person : public Marksman {
 public:
  /// What he meant, and where his hand took it.
  struct Shot {
    Engine::Ref<const Engine::Object> Target;
    Engine::Vec2 Mark{0};
    bool IsLob = false;
    Testing::Aim Meant{};
    float Degrees = 0, PowerShare = 0;  // the slip
  };

  Person(HandError error, std::uint64_t seed) : _hand(error, seed) {}

  Testing::Aim NextShot(const Testing::BattleGame& game, bool wantsChests) override;

  const std::optional<Shot>& LastShot() const { return _last; }

 private:
  Hand _hand;
  std::optional<Shot> _last;
};

/// The card that reads best to a person in the shop, among those he can pay for: a heal when he is low; else the
/// rarest, and of those a free one, and then the dearest. He passes over a heal at good health, and over a card that
/// says a headshot already gives what it does, since he aims at heads. None if nothing is left.
std::optional<std::size_t> CardThatReadsBest(const std::vector<const Core::Buffs::BuffConfig*>& affordable,
                                             float healthShare);

/// On the hero screen, by the numbers shown there: more attack and more health, both, at the levels that each can
/// reach.
bool IsPlainlyStronger(const Core::Players::PlayerLevelConfigData& other,
                       const Core::Players::PlayerLevelConfigData& kept);

}  // namespace Autoplay
