/*
 * Keeps the player's level and experience in the saved progress and passes changes to the bound
 * panels through two events. BindPanel first gives a panel the current values, since the events
 * only bring later ones. The stored experience counts from the current level, not from the start
 * of the game.
 */
#include "meta/player_info/player_info_system.h"

#include "common/utils/saturate.h"
#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/player_info_panel.h"

namespace Meta::PlayerInfo {

using Core::Storage::MetaStorageData;
using MenuLoop::PlayerInfoPanel;

namespace {

// 30 of 120 gives 0.25. A level that costs nothing counts as full, which also avoids dividing by
// zero.
float ShareOf(int exp, const PlayerLevelConfigData& level) {
  return level.Exp > 0 ? static_cast<float>(exp) / static_cast<float>(level.Exp) : 1;
}

}  // namespace

void PlayerInfoSystem::Initialize() {
  _screenManager.Decorate(this, &PlayerInfoSystem::BindPanel);
  _dataStorageSystem.OnClearAll.Add(this, &PlayerInfoSystem::RefreshPanels);
}

void PlayerInfoSystem::AddPlayerExp(int value) {
  const PlayerLevelConfigData* next = NextLevel();
  if (!next) return;

  MetaStorageData& progress = Progress();
  int total = Common::SaturatingAdd(progress.PlayerExp, value);
  // With 80 stored, 150 gained and a price of 100, one level is gained and 130 is left over.
  if (total >= next->Exp) {
    // The stored level is still the old one here, so listeners must use the argument.
    OnLevelChange.Raise(progress.PlayerLevel + 1);
    ++progress.PlayerLevel;
    total = Common::SaturatingSubtract(total, next->Exp);
  }
  progress.PlayerExp = total;
  // Against the level now ahead, as a panel made afresh would show it, so that the bar never jumps at the next look.
  OnExpChange.Raise(ExpShare());
  _dataStorageSystem.Save<MetaStorageData>();
}

void PlayerInfoSystem::BindPanel(Common::BaseScreen& screen) {
  const MenuLoop::TopPanel* topPanel = MenuLoop::MenuTopPanelOf(screen);
  PlayerInfoPanel* panel = topPanel ? topPanel->PlayerInfoPanel.Get() : nullptr;
  if (!panel) return;

  panel->SetPlayerLevelText(Progress().PlayerLevel);
  panel->SetPlayerExpSliderValue(ExpShare());
  OnLevelChange.Add(panel, &PlayerInfoPanel::SetPlayerLevelText);
  OnExpChange.Add(panel, &PlayerInfoPanel::SetPlayerExpSliderValue);
}

// Clearing the saves bypasses AddPlayerExp, so bound panels are told here.
void PlayerInfoSystem::RefreshPanels() {
  OnLevelChange.Raise(Progress().PlayerLevel);
  OnExpChange.Raise(ExpShare());
}

float PlayerInfoSystem::ExpShare() const {
  const PlayerLevelConfigData* next = NextLevel();
  return next ? ShareOf(Progress().PlayerExp, *next) : 1;
}

const PlayerLevelConfigData* PlayerInfoSystem::NextLevel() const {
  return _playerInfoConfig.GetLevelConfigData(Common::SaturatingAdd(Progress().PlayerLevel, 1));
}

MetaStorageData& PlayerInfoSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

}  // namespace Meta::PlayerInfo
