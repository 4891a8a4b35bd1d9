#pragma once

#include "common/screens/interfaces.h"
#include "core/storage/interfaces.h"
#include "meta/player_info/configs.h"
#include "meta/player_info/interfaces.h"

namespace Meta::PlayerInfo {

/// Adds experience, raises the player's level, and keeps the menu's top panels showing both.
class PlayerInfoSystem final : public IPlayerInfoSystem {
 public:
  Engine::Event<int> OnLevelChange;
  /// With the fill of the experience bar.
  Engine::Event<float> OnExpChange;

  PlayerInfoSystem(Core::Storage::IDataStorageSystem& dataStorageSystem, Common::IScreenManager& screenManager,
                   const PlayerInfoConfig& playerInfoConfig)
      : _dataStorageSystem(dataStorageSystem), _screenManager(screenManager), _playerInfoConfig(playerInfoConfig) {}

  void Initialize() override;
  void AddPlayerExp(int value) override;

 private:
  void BindPanel(Common::BaseScreen& screen);
  void RefreshPanels();
  float ExpShare() const;
  const PlayerLevelConfigData* NextLevel() const;
  Core::Storage::MetaStorageData& Progress() const;

  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Common::IScreenManager& _screenManager;
  const PlayerInfoConfig& _playerInfoConfig;
};

}  // namespace Meta::PlayerInfo
