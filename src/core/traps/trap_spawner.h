/*
 * Holds what spawning traps needs between calls: references to scene services, the wave rows and a
 * running sorting order. The trap system reaches it as an ITrapSpawner, for a whole wave or for a
 * single extra trap.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "core/players/interfaces.h"
#include "core/traps/interfaces.h"

namespace Core::Traps {

class TrapSpawner : public ITrapSpawner {
 public:
  TrapSpawner(Players::IPlayerSpawner& playerSpawner, Common::IGameContainer& gameContainer,
              const Effects::EffectsConfig& effectsConfig)
      : _playerSpawner(playerSpawner), _gameContainer(gameContainer), _effectsConfig(effectsConfig) {}

  // Copies the rows over the old ones, so the caller may drop its own.
  void SetConfigsData(const std::vector<GameLoop::TrapWaveConfigData>& rows) override { _trapWaveConfigsData = rows; }
  std::vector<Engine::Ref<BaseTrapView>> MultipleSpawn(int count) override;
  std::vector<Engine::Ref<BaseTrapView>> MultipleSpawn() override;
  Engine::Ref<BaseTrapView> SpawnTrap(const TrapConfig& config, int level, float positionX) override;

 private:
  // The references are not owned, so their objects must outlive the spawner.
  Players::IPlayerSpawner& _playerSpawner;
  Common::IGameContainer& _gameContainer;
  const Effects::EffectsConfig& _effectsConfig;

  std::vector<GameLoop::TrapWaveConfigData> _trapWaveConfigsData;
  int _order = -1;  // the sorting order last given out
};

}  // namespace Core::Traps
