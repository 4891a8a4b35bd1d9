#pragma once

#include <gmock/gmock.h>

#include "core/game_loop/interfaces.h"
#include "engine/scene/scenes.h"
#include "support/test_game.h"

namespace Meta::MenuLoop {

using Core::Players::PlayerType;
using Core::Storage::AllPlayerStorageData;
using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;
using Testing::GameOptions;
using Testing::TestGame;

/// A player past the tutorial, in a game with small tables that no balancing changes: the first hero has three
/// levels, the player has three, the chain has four links, and the journey has three locations.
inline GameOptions MenuGame(MetaStorageData progress = {}, int heroLevel = 1, int heroCards = 0) {
  if (progress.CurrentPlayerType == PlayerType::None) progress.CurrentPlayerType = PlayerType::Hero_1;
  GameOptions options{.Progress = progress,
                      .Heroes = AllPlayerStorageData{{{PlayerType::Hero_1, heroLevel, heroCards, true}}}};
  options.Patches["configs/players/hero_1"] = R"({"_heroName": "Robin", "_playerLevelConfigsData": [
    {"_damage": 10, "_health": 100, "_defense": 1},
    {"_cost": 100, "_costCards": 5, "_damage": 13, "_health": 1500, "_defense": 2},
    {"_cost": 500, "_costCards": 10, "_damage": 20, "_health": 1600, "_defense": 3}]})";
  options.Patches["configs/player_info_config"] = R"({"_playerLevelConfigsData": [{}, {"_exp": 100}, {"_exp": 200}]})";
  options.Patches["configs/upgrades_config"] = R"({"_upgradeConfigs": [
    {"type": "UpgradeIntConfig", "_upgradeType": "Attack", "_cost": 50, "_playerLevel": 1, "_value": 1500},
    {"type": "UpgradeFloatConfig", "_upgradeType": "CritChance", "_cost": 70, "_playerLevel": 1, "_value": 0.15},
    {"type": "UpgradeIntConfig", "_upgradeType": "Health", "_cost": 90, "_playerLevel": 2, "_value": 7},
    {"type": "UpgradeIntConfig", "_upgradeType": "Defense", "_cost": 110, "_playerLevel": 3, "_value": 2}]})";
  options.Patches["configs/game_loop_config"] = R"({"_locationConfigs": [
    {"extends": "configs/locations/meadow", "_description": "First"},
    {"extends": "configs/locations/meadow", "_description": "Second"},
    {"extends": "configs/locations/meadow", "_description": "Third"}]})";
  return options;
}

/// Taps a button, and lets the screen that it opens come to life.
inline void Press(TestGame& game, std::string_view button, int index = 0) {
  game.TapButton(button, index);
  game.Step();
}

/// The component that the player sees: the first live one.
template <class T>
T& Shown() {
  T* found = Engine::Scenes::FindFirst<T>();
  if (!found) throw std::runtime_error("it is not shown");
  return *found;
}

/// Ends a run as the result screen would, with these earnings.
inline void Bank(TestGame& game, int coins, int exp) {
  game.Data<GameLoopStorageData>().AddReward(Core::GameLoop::RewardType::Soft, coins);
  game.Data<GameLoopStorageData>().AddReward(Core::GameLoop::RewardType::Exp, exp);
  game.Services().GameLoop.OnNeedGetReward.Raise();
}

}  // namespace Meta::MenuLoop
