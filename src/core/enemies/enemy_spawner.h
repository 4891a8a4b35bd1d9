/*
 * Keeps the rows of the current wave and makes enemies from them on request. SetConfigsData has to
 * come before MultipleSpawn, which finds no rows otherwise. Spawning uses up no rows, so a second
 * call starts again from the first.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "core/enemies/configs.h"
#include "core/enemies/interfaces.h"
#include "core/game_loop/wave_configs.h"
#include "core/players/interfaces.h"

namespace Core::Enemies {

class EnemySpawner : public IEnemySpawner {
 public:
  // Only references are kept, so all three arguments must outlive the spawner.
  EnemySpawner(Players::IPlayerSpawner& playerSpawner, Common::IGameContainer& gameContainer,
               const EnemiesConfig& enemiesConfig)
      : _playerSpawner(playerSpawner), _gameContainer(gameContainer), _enemiesConfig(enemiesConfig) {}

  void SetConfigsData(const std::vector<GameLoop::EnemyWaveConfigData>& configsData) override {
    // A copy, so the caller may change or drop its own list afterwards.
    _enemyWaveConfigsData = configsData;
  }
  std::vector<Engine::Ref<EnemyView>> MultipleSpawn(int count) override;
  std::vector<Engine::Ref<EnemyView>> MultipleSpawn() override;

 private:
  Engine::Ref<EnemyView> Spawn(const GameLoop::EnemyWaveConfigData& row, Engine::Vec2 heroPosition,
                               int sortingOrder) const;

  Players::IPlayerSpawner& _playerSpawner;
  Common::IGameContainer& _gameContainer;
  const EnemiesConfig& _enemiesConfig;
  std::vector<GameLoop::EnemyWaveConfigData> _enemyWaveConfigsData;
};

}  // namespace Core::Enemies
