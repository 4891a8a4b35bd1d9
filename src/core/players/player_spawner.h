/*
 * Holds the spawn point and the hero's current view. SetPoint must come before Spawn, which
 * otherwise returns null, and PlayerView gives the view from then until Clear. The storage and the
 * config are kept by reference, so both must outlive the spawner.
 */
#pragma once

#include "core/players/configs.h"
#include "core/players/interfaces.h"
#include "core/players/player_view.h"
#include "core/storage/interfaces.h"

namespace Core::Players {

class PlayerSpawner : public IPlayerSpawner {
 public:
  PlayerSpawner(Storage::IDataStorageSystem& dataStorageSystem, const PlayersConfig& playersConfig)
      : _dataStorageSystem(dataStorageSystem), _playersConfig(playersConfig) {}

  Players::PlayerView* PlayerView() const override { return _playerView; }
  void SetPoint(Engine::Object* point) override { _spawnPoint = point; }
  Engine::Ref<Players::PlayerView> Spawn() override;
  void Clear() override;

 private:
  Storage::IDataStorageSystem& _dataStorageSystem;
  const PlayersConfig& _playersConfig;
  Engine::Ref<Engine::Object> _spawnPoint;
  Engine::Ref<Players::PlayerView> _playerView;
};

}  // namespace Core::Players
