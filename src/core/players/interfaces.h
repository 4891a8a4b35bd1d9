#pragma once

#include "common/spawners.h"
#include "engine/core/event.h"

namespace Core::Characters {
struct CharacterData;
}

namespace Core::Players {

class PlayerView;
struct PlayerConfig;

/// The hero in battle: his stats, his wounds and his death.
class IPlayerSystem : public Engine::Tracked {
 public:
  /// With whether it was a hit to the head.
  Engine::Event<bool> OnPlayerTakeHit;
  Engine::Event<> OnPlayerDeath;

  /// Null outside a run.
  virtual Characters::CharacterData* PlayerData() = 0;
  virtual const Players::PlayerConfig* PlayerConfig() const = 0;

  /// With the stats that the run record holds, if it holds any. The spawner must have its point.
  virtual Engine::Ref<PlayerView> SpawnPlayer() = 0;
  virtual void Clear() = 0;
  /// Uses up the bought heals and stat buffs, at the start of a wave.
  virtual void ApplyRepeatableBuffs() = 0;
};

/// How the enemies' side heals the hero without knowing him.
class IPlayerHealer : public Engine::Tracked {
 public:
  Engine::Event<int> OnHeal;

  virtual void Heal(int value) = 0;
};

/// Stands the chosen hero on his tower.
class IPlayerSpawner : public Common::IPresetedSpawner<Players::PlayerView> {
 public:
  /// Null outside a run.
  virtual Players::PlayerView* PlayerView() const = 0;
};

}  // namespace Core::Players
