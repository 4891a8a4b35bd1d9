/*
 * Declares the system that keeps the lists of spawned and moving traps and borrows the services it
 * works with. Initialize hooks it to the frame cycle, SpawnTraps adds a wave, and Clear empties
 * both lists. In between, events from the traps drive the private handlers, while two checks per
 * frame end traps that have moved for long enough.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "core/buffs/interfaces.h"
#include "core/enemies/interfaces.h"
#include "core/players/interfaces.h"
#include "core/storage/interfaces.h"
#include "core/traps/interfaces.h"
#include "core/traps/physic_trap_view.h"
#include "meta/currencies/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/upgrades/configs.h"

namespace Core::Enemies {
class EnemyPhysicView;
}

namespace Core::Traps {

class TrapSystem : public ITrapSystem {
 public:
  using CurrencySystem = Meta::Currencies::ICurrencySystem<Meta::Currencies::CoreGameCurrency>;

  TrapSystem(Common::IMainCamera& mainCamera, ITrapSpawner& trapSpawner, CurrencySystem& currencySystem,
             Common::IFrameCycle& frameCycle, Enemies::IEnemySystem& enemySystem,
             Meta::Sounds::ISoundsSystem& soundsSystem, Storage::IDataStorageSystem& dataStorageSystem,
             Buffs::IBuffSystem& buffSystem, Players::IPlayerSpawner& playerSpawner, const TrapsConfig& trapsConfig,
             const Meta::Upgrades::UpgradesConfig& upgradesConfig, const Effects::EffectsConfig& effectsConfig);

  // A set is one entry here. An entry turns empty when its trap is destroyed, so test it before
  // use.
  const std::vector<Engine::Ref<BaseTrapView>>& Traps() const override { return _traps; }

  void Initialize() override;
  void Clear() override;
  // Adds to the traps already there; only Clear takes them out.
  void SpawnTraps() override;

 private:
  using TrapList = std::vector<Engine::Ref<BaseTrapView>>;

  // One moving part, listed from its activation until it ends.
  struct MovingTrap {
    Engine::Ref<PhysicTrapView> View;
    float Time = 0;  // since it was set off
  };

  void SpawnTrapsByBuffs(TrapList& wave);
  void SpawnExtraTrap(TrapList& wave);
  // A null config is allowed and counts as no damage of the trap's own.
  void InitializeTrap(BaseTrapView& trap, const TrapConfig* config);

  void TrapActivate(BaseTrapView& trap);
  void ActivatePart(BaseTrapView& trap);
  void Track(PhysicTrapView& trap);
  void PayOut(const BaseTrapView& chest);
  void TrapEvent(BaseTrapView& trap, TrapEventType type);
  void TrapEnded(PhysicTrapView& trap);
  void StatueFall(Enemies::EnemyPhysicView& enemyBody);

  void CheckStopFollow(float deltaTime);
  void EndOverdueTraps(float deltaTime);

  // All of these are borrowed and must outlive the system.
  Common::IMainCamera& _mainCamera;
  ITrapSpawner& _trapSpawner;
  CurrencySystem& _currencySystem;
  Common::IFrameCycle& _frameCycle;
  Enemies::IEnemySystem& _enemySystem;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  Buffs::IBuffSystem& _buffSystem;
  Players::IPlayerSpawner& _playerSpawner;
  const TrapsConfig& _trapsConfig;
  const Meta::Upgrades::UpgradesConfig& _upgradesConfig;
  const Effects::EffectsConfig& _effectsConfig;

  TrapList _traps;
  // Oldest first, with an entry for each moving part of a set.
  std::vector<MovingTrap> _activePhysicTraps;

  // A boar runs far beyond the last enemy, and nobody needs to watch all of that.
  Engine::Ref<PhysicTrapView> _trapToCheckStopFollow;
  // Where the furthest live enemy stood when the boar was set off.
  Engine::Vec2 _furtherEnemyPosition{0};
  // How long the boar has been at or beyond that position.
  float _stopFollowTimer = 0;
};

}  // namespace Core::Traps
