/*
 * Creates the view of the hero chosen in the save at the spawn point, and destroys it on Clear.
 */
#include "core/players/player_spawner.h"

namespace Core::Players {

Engine::Ref<Players::PlayerView> PlayerSpawner::Spawn() {
  const PlayerType type = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>().CurrentPlayerType;
  const PlayerConfig& config = _playersConfig.GetPlayerConfigOrFirst(type);
  // Without a point nothing is created, and SpawnPlayer passes the null on to its caller.
  if (!_spawnPoint) return nullptr;
  _playerView = config.PlayerViewTemplate.Instantiate(_spawnPoint, _spawnPoint->Position());
  _playerView->SetPlayerPositionY(_playersConfig.PlayerPositionY);
  return _playerView;
}

void PlayerSpawner::Clear() {
  if (_playerView) _playerView->Owner().Destroy();
  _playerView = nullptr;
}

}  // namespace Core::Players
