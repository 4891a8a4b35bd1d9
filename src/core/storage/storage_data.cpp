/*
 * Finds and changes rows inside the save records, and numbers new runs. A getter that finds no row
 * appends a default one, so a mere lookup can grow the record and change what is saved next.
 * Amounts are added with saturation instead of overflowing. Nothing here writes a file.
 */
#include "core/storage/storage_data.h"

#include <algorithm>

#include "common/utils/lookup.h"
#include "common/utils/saturate.h"

namespace Core::Storage {

using GameLoop::RewardData;
using GameLoop::RewardType;

TutorialStorageData& MetaStorageData::GetTutorialStorageData(Meta::Tutorial::StepData stepData) {
  if (auto* row = Common::FindRow(TutorialStoragesData, &TutorialStorageData::StepData, stepData)) return *row;
  return TutorialStoragesData.emplace_back(TutorialStorageData{stepData});
}

RewardData& GameLoopStorageData::GetRewardData(RewardType type) {
  if (auto* row = Common::FindRow(RewardsData, &RewardData::RewardType, type)) return *row;
  return RewardsData.emplace_back(RewardData{type});
}

void GameLoopStorageData::AddReward(RewardType type, int value) {
  RewardData& row = GetRewardData(type);
  row.Value = Common::SaturatingAdd(row.Value, value);
}

// Card rows are kept apart by hero, so a lookup by type alone would not do. Winning 3 cards for a
// hero whose row holds 2 leaves one row of 5, while another hero gets a new row.
void GameLoopStorageData::AddCardReward(const GameLoop::CardRewardData& rewardData) {
  RewardData* row = Common::FindRowIf(RewardsData, [&](const RewardData& candidate) {
    return candidate.IsCardReward() && candidate.PlayerType == rewardData.PlayerType;
  });
  if (row) {
    row->Value = Common::SaturatingAdd(row->Value, rewardData.Value);
  } else {
    RewardsData.push_back({RewardType::Cards, rewardData.Value, rewardData.PlayerType});
  }
}

void GameLoopStorageData::Clear() {
  LocationId = LevelId = -1;
  BoughtBuffs.clear();
  CoreGameCurrencyAmount = 0;
  PlayerMaxHealth = PlayerHealth = PlayerDamage = PlayerDefense = -1;
  for (RewardData& row : RewardsData) row.Value = 0;
  RunNumber = 0;
  Result = RunResult::None;
  WonCards.clear();
}

PlayerStorageData& AllPlayerStorageData::GetPlayerStorageData(Players::PlayerType playerType) {
  if (auto* row = Common::FindRow(PlayerStoragesData, &PlayerStorageData::PlayerType, playerType)) return *row;
  Engine::Log::Warning("Не удалось получить хранимые данные игрока по типу {0}, будет создана пустышка",
                       Engine::EnumName(playerType));
  return PlayerStoragesData.emplace_back(PlayerStorageData{playerType});
}

int NextRunNumber(const MetaStorageData& progress, const AllPlayerStorageData& heroes) {
  // The two records are saved to separate files, so one may be behind. With 7 in the progress and
  // 6 in the heroes the next run is 8, and no number already banked is used again.
  return Common::SaturatingAdd(std::max(progress.LastBankedRunNumber, heroes.LastBankedRunNumber), 1);
}

}  // namespace Core::Storage
