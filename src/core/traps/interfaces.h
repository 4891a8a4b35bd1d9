#pragma once

#include <vector>

#include "common/spawners.h"
#include "core/effects/configs.h"
#include "core/game_loop/wave_configs.h"
#include "engine/core/event.h"

namespace Core::Traps {

class BaseTrapView;
class PhysicTrapView;
struct TrapConfig;

/// Owns the traps of a run, which stay on the field from wave to wave, and knows which of them are on the move.
class ITrapSystem : public Engine::Tracked {
 public:
  /// For every trap that is set off, and for each member of a set on its own.
  Engine::Event<BaseTrapView&> OnTrapActivate;
  /// A trap starts to move. `OnAllPhysicTrapsEnded` always follows, unless the run is left first.
  Engine::Event<PhysicTrapView&> OnPhysicTrapActivate;
  Engine::Event<> OnAllPhysicTrapsEnded;
  Engine::Event<> OnExplosion;

  /// Every trap of the run, in the order spawned. One that has destroyed itself is an empty entry.
  virtual const std::vector<Engine::Ref<BaseTrapView>>& Traps() const = 0;

  /// At each level's start.
  virtual void Initialize() = 0;
  virtual void Clear() = 0;
  /// Adds the rows that the spawner was given, and the extra traps of any buff bought for them.
  virtual void SpawnTraps() = 0;
};

/// Stands traps on the ground, to the right of the hero.
class ITrapSpawner : public Common::IMultiplePresetedSpawner<BaseTrapView, GameLoop::TrapWaveConfigData> {
 public:
  virtual Engine::Ref<BaseTrapView> SpawnTrap(const TrapConfig& config, int level, float positionX) = 0;
};

/// A trap whose effect is filled in when it is spawned.
class ITrapWithEffect {
 public:
  virtual ~ITrapWithEffect() = default;

  virtual Effects::EffectType EffectType() const = 0;
  virtual void SetEffect(Engine::Template<> effectTemplate) = 0;
};

/// Marks the traps whose explosion is heard and shakes the camera.
class IExplosiveTrap {
 public:
  virtual ~IExplosiveTrap() = default;
};

}  // namespace Core::Traps
