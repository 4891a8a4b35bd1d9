#include "meta/player_info/player_info_system.h"

#include "common/utils/saturate.h"
#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/player_info_panel.h"

namespace Meta::PlayerInfo {

using Core::Storage::MetaStorageData;
using MenuLoop::PlayerInfoPanel;

namespace {

float ShareOf(int exp, const PlayerLevelConfigData& level) {
  return level.Exp > 0 ? static_cast<float>(exp) / static_cast<float>(level.Exp) : 1;
}

}  // namespace

void PlayerInfoSystem::Initialize() { _screenManager.Decorate(this, &PlayerInfoSystem::BindPanel); }

void PlayerInfoSystem::AddPlayerExp(int value) {
  const PlayerLevelConfigData* next = NextLevel();
  if (!next) return;

  auto& progress = _dataStorageSystem.GetStorageData<MetaStorageData>();
  int total = Common::SaturatingAdd(progress.PlayerExp, value);
  if (total >= next->Exp) {
    OnLevelChange.Raise(progress.PlayerLevel + 1);
    ++progress.PlayerLevel;
    total = Common::SaturatingSubtract(total, next->Exp);
  }
  OnExpChange.Raise(ShareOf(total, *next));
  progress.PlayerExp = total;
  _dataStorageSystem.Save<MetaStorageData>();
}

void PlayerInfoSystem::BindPanel(Common::BaseScreen& screen) {
  const MenuLoop::TopPanel* topPanel = MenuLoop::MenuTopPanelOf(screen);
  PlayerInfoPanel* panel = topPanel ? topPanel->PlayerInfoPanel.Get() : nullptr;
  if (!panel) return;

  const auto& progress = _dataStorageSystem.GetStorageData<MetaStorageData>();
  const PlayerLevelConfigData* next = NextLevel();
  panel->SetPlayerLevelText(progress.PlayerLevel);
  panel->SetPlayerExpSliderValue(next ? ShareOf(progress.PlayerExp, *next) : 1);
  OnLevelChange.Add(panel, &PlayerInfoPanel::SetPlayerLevelText);
  OnExpChange.Add(panel, &PlayerInfoPanel::SetPlayerExpSliderValue);
}

const PlayerLevelConfigData* PlayerInfoSystem::NextLevel() const {
  const int level = _dataStorageSystem.GetStorageData<MetaStorageData>().PlayerLevel;
  return _playerInfoConfig.GetLevelConfigData(Common::SaturatingAdd(level, 1));
}

}  // namespace Meta::PlayerInfo
