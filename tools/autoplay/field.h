#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/shooting/shot_buffs.h"
#include "core/traps/configs.h"
#include "support/battle_game.h"

namespace Core::Traps {
class BaseTrapView;
}

namespace Autoplay {

// What a player reads off the field, at a glance.

/// Where an arrow is after that many seconds of flight, with gravity pulling down.
Engine::Vec2 PlaceAt(Engine::Vec2 from, Engine::Vec2 velocity, float gravity, float time);
/// When an arrow that flies to the right enters a box: by its near side, or else from above.
std::optional<float> TimeOfEntry(Engine::Vec2 from, Engine::Vec2 velocity, float gravity, const Engine::Rect& box);
/// The boxes by which a trap can still be set off: none once it is spent.
std::vector<Engine::Rect> TriggersOf(const Core::Traps::BaseTrapView* view);
/// The stretch of ground that a trap strikes, measured from its foot.
std::pair<float, float> ReachOf(const Core::Traps::TrapConfig& config);
/// How many of its turns an enemy standing there walks before it strikes: 0 when its next turn brings the blow.
float TurnsBeforeStriking(Engine::Vec2 feet, const Core::Characters::CharacterData& enemy);

/// The battle as a player sizes it up before a shot: boxes to hit, and a rough idea of what each hit would do. It
/// only reads the game, and is good for one turn.
class Field {
 public:
  Field(const Testing::BattleGame& game, bool wantsChests);

  /// The points that are worth aiming at.
  const std::vector<Engine::Vec2>& Marks() const { return _marks; }
  /// How much of the danger to the hero a shot would take away, in health for each turn.
  float WorthOf(Testing::Aim aim) const;

 private:
  struct Foe {
    Engine::Vec2 Feet{0};
    float Health = 0, Defense = 0;
    float Danger = 0;
  };
  struct Trap {
    Core::Traps::TrapType Type{};
    Engine::Vec2 Foot{0};
    float Damage = 0;
    float From = 0, To = 0;  // the stretch of ground that it strikes
  };
  /// A hit zone of a foe, or of a trap.
  struct Zone {
    Engine::Rect Box;
    bool IsTrap = false, IsHead = false;
    std::size_t Index = 0;
  };
  /// What a shot has done so far, by foe and by trap.
  struct Tally {
    std::vector<float> Wounds;
    std::vector<bool> IsSprung;
  };

  void AddFoes(const Testing::BattleGame& game, bool wantsChests);
  void AddTraps(const Testing::BattleGame& game);
  void Loose(Engine::Vec2 from, Engine::Vec2 velocity) const;
  void Wound(std::size_t foe, float damage, int times) const;
  void Explode(Engine::Vec2 center) const;
  void Spring(std::size_t trap) const;

  const Core::Characters::CharacterData& _hero;
  Core::Shooting::ShotBuffs _buffs;
  Engine::Vec2 _bow;
  float _fullSpeed;
  float _chestWorth = 0;
  std::vector<Foe> _foes;
  std::vector<Trap> _traps;
  std::vector<Zone> _zones;
  std::vector<Engine::Vec2> _marks;

  // Kept only so that the thousands of shots tried in a turn allocate nothing.
  mutable Tally _tally;
  mutable std::vector<std::pair<float, const Zone*>> _met;
};

}  // namespace Autoplay
