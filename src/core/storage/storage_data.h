#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/buffs/buff_type_data.h"
#include "core/game_loop/reward_data.h"
#include "core/players/player_type.h"
#include "meta/tutorial/step_data.h"

// The three save records. A row that is looked up and missing is appended; rows live in deques so that this moves no
// other row. A record can be reset at any frame, so look a row up when it is needed instead of keeping it.

namespace Core::Storage {

struct TutorialStorageData {
  Meta::Tutorial::StepData StepData;
  bool IsComplete = false;
  bool IsStarted = false;

  bool operator==(const TutorialStorageData&) const = default;
};

/// The player's progress.
struct MetaStorageData {
  static constexpr std::string_view TypeName = "Core.DataStorage.Data.MetaStorageData";

  Players::PlayerType CurrentPlayerType = Players::PlayerType::None;
  int SoftCurrencyAmount = 0;
  int PlayerLevel = 1;
  int PlayerExp = 0;  // toward the next level
  int PlayerUpgradeBoughtCount = 0;
  int LastOpenedLocationId = 0;
  bool MuteSound = false;
  bool MuteMusic = false;
  bool IsTutorialComplete = false;
  std::deque<TutorialStorageData> TutorialStoragesData;

  TutorialStorageData& GetTutorialStorageData(Meta::Tutorial::StepData stepData);
  TutorialStorageData& GetTutorialStorageData(int sequence, int step) {
    return GetTutorialStorageData({sequence, step});
  }

  bool operator==(const MetaStorageData&) const = default;
};

/// The run in progress, as it stood at the start of its level; -1 means none.
struct GameLoopStorageData {
  static constexpr std::string_view TypeName = "Core.DataStorage.Data.GameLoopStorageData";

  int LocationId = -1;
  int LevelId = -1;
  std::vector<Buffs::BuffTypeData> BoughtBuffs;
  int CoreGameCurrencyAmount = 0;
  int PlayerMaxHealth = -1;
  int PlayerHealth = -1;
  int PlayerDamage = -1;
  int PlayerDefense = -1;
  std::deque<GameLoop::RewardData> RewardsData;

  GameLoop::RewardData& GetRewardData(GameLoop::RewardType type);
  void AddReward(GameLoop::RewardType type, int value);
  void AddCardReward(const GameLoop::CardRewardData& rewardData);
  /// The reward rows stay, at 0.
  void Clear();

  bool operator==(const GameLoopStorageData&) const = default;
};

struct PlayerStorageData {
  Players::PlayerType PlayerType = Players::PlayerType::None;
  int Level = 1;
  int CardCount = 0;
  bool IsOpened = false;

  bool operator==(const PlayerStorageData&) const = default;
};

/// The heroes.
struct AllPlayerStorageData {
  static constexpr std::string_view TypeName = "Core.DataStorage.Data.AllPlayerStorageData";

  std::deque<PlayerStorageData> PlayerStoragesData;

  PlayerStorageData& GetPlayerStorageData(Players::PlayerType playerType);

  bool operator==(const AllPlayerStorageData&) const = default;
};

}  // namespace Core::Storage
