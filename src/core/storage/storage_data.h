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
  /// The last run whose coins and experience are in here (see `GameLoopStorageData::RunNumber`).
  int LastBankedRunNumber = 0;

  TutorialStorageData& GetTutorialStorageData(Meta::Tutorial::StepData stepData);
  TutorialStorageData& GetTutorialStorageData(int sequence, int step) {
    return GetTutorialStorageData({sequence, step});
  }

  bool operator==(const MetaStorageData&) const = default;
};

/// How a run ended; saves hold it by number.
enum class RunResult { None, Lost, Won };

/// The run in progress, as it stood at the start of its level; -1 means none. Once its result shows, the run is
/// finished and waits only to be banked.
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
  /// Counted from 1 over the player's runs, so that the records a run pays into can tell whether they hold it yet; 0
  /// for none, or for a run saved before runs were counted.
  int RunNumber = 0;
  RunResult Result = RunResult::None;
  /// A won run's cards, by hero, since the reward rows of a file do not say whose cards they are.
  std::vector<GameLoop::CardRewardData> WonCards;

  GameLoop::RewardData& GetRewardData(GameLoop::RewardType type);
  void AddReward(GameLoop::RewardType type, int value);
  void AddCardReward(const GameLoop::CardRewardData& rewardData);
  /// The reward rows stay, at 0.
  void Clear();
  bool IsFinished() const { return Result != RunResult::None; }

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
  /// The last run whose cards are in here (see `GameLoopStorageData::RunNumber`).
  int LastBankedRunNumber = 0;

  PlayerStorageData& GetPlayerStorageData(Players::PlayerType playerType);

  bool operator==(const AllPlayerStorageData&) const = default;
};

/// The number of a run that starts now: one past the last that has been banked.
int NextRunNumber(const MetaStorageData& progress, const AllPlayerStorageData& heroes);

}  // namespace Core::Storage
