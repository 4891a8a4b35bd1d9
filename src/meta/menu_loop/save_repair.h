#pragma once

#include "core/buffs/configs.h"
#include "core/game_loop/configs.h"
#include "core/players/configs.h"
#include "core/storage/interfaces.h"
#include "meta/player_info/configs.h"
#include "meta/upgrades/configs.h"

namespace Meta::MenuLoop {

/// Brings freshly loaded saves within what the game's content allows, so that no other service has to doubt them. A
/// value out of range becomes the nearest valid one, a run that cannot be continued is dropped, and the rest is kept.
class SaveRepair {
 public:
  SaveRepair(const Core::Players::PlayersConfig& playersConfig, const PlayerInfo::PlayerInfoConfig& playerInfoConfig,
             const Upgrades::UpgradesConfig& upgradesConfig, const Core::GameLoop::GameLoopConfig& gameLoopConfig,
             const Core::Buffs::BuffsConfig& buffsConfig)
      : _playersConfig(playersConfig),
        _playerInfoConfig(playerInfoConfig),
        _upgradesConfig(upgradesConfig),
        _gameLoopConfig(gameLoopConfig),
        _buffsConfig(buffsConfig) {}

  /// Warns of each repair. Only a record that needed one is saved.
  void Repair(Core::Storage::IDataStorageSystem& storage) const;

 private:
  void RepairProgress(Core::Storage::MetaStorageData& progress) const;
  void RepairHeroes(Core::Storage::AllPlayerStorageData& heroes, Core::Players::PlayerType currentHero) const;
  void RepairRun(Core::Storage::GameLoopStorageData& run, Core::Storage::MetaStorageData& progress) const;
  bool HasLevel(int locationId, int levelId) const;
  const Core::Players::PlayerConfig* FindHero(Core::Players::PlayerType type) const;

  const Core::Players::PlayersConfig& _playersConfig;
  const PlayerInfo::PlayerInfoConfig& _playerInfoConfig;
  const Upgrades::UpgradesConfig& _upgradesConfig;
  const Core::GameLoop::GameLoopConfig& _gameLoopConfig;
  const Core::Buffs::BuffsConfig& _buffsConfig;
};

}  // namespace Meta::MenuLoop
