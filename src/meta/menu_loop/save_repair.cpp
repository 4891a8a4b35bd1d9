#include "meta/menu_loop/save_repair.h"

#include <algorithm>
#include <limits>
#include <set>

#include "common/utils/lookup.h"
#include "engine/core/log.h"
#include "meta/menu_loop/menu_tutorial.h"

namespace Meta::MenuLoop {

using Core::GameLoop::RewardType;
using Core::Players::PlayerType;
using Core::Storage::AllPlayerStorageData;
using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;
using Core::Storage::RunResult;

namespace {

constexpr int NoLimit = std::numeric_limits<int>::max();
/// Far more than a run can gather, and few enough for one shot to carry.
constexpr int MaxBoughtBuffs = 64;

template <class List>
int CountOf(const List& list) {
  return static_cast<int>(list.size());
}

void Clamp(std::string_view name, int& value, int min, int max = NoLimit) {
  const int nearest = std::max(min, std::min(value, max));
  if (nearest == value) return;
  Engine::Log::Warning("Недопустимое значение {0} в сохранении: {1}, заменено на {2}", name, value, nearest);
  value = nearest;
}

template <class Rows, class Predicate>
void DropRows(std::string_view name, Rows& rows, Predicate isInvalid) {
  const auto count = std::erase_if(rows, isInvalid);
  if (count > 0) Engine::Log::Warning("Недопустимые записи {0} в сохранении удалены: {1}", name, count);
}

template <class Record, class Change>
void SaveIfChanged(Core::Storage::IDataStorageSystem& storage, Change change) {
  Record& record = storage.GetStorageData<Record>();
  const Record before = record;
  change(record);
  if (record != before) storage.Save<Record>();
}

/// The result screen shows every row, but only the first of coins and of experience is banked. Whose cards a row holds
/// is not saved, so a finished run banks its cards from `WonCards` instead, and a row of cards is never banked.
void DropUnbankableRewards(GameLoopStorageData& run) {
  std::set<RewardType> awaited{RewardType::Soft, RewardType::Exp};
  DropRows("RewardsData", run.RewardsData, [&](const Core::GameLoop::RewardData& row) {
    return row.RewardType == RewardType::Cards ? row.Value != 0 : awaited.erase(row.RewardType) == 0;
  });
}

}  // namespace

void SaveRepair::Repair(Core::Storage::IDataStorageSystem& storage) const {
  auto& progress = storage.GetStorageData<MetaStorageData>();
  SaveIfChanged<MetaStorageData>(storage, [&](auto& record) { RepairProgress(record); });
  SaveIfChanged<AllPlayerStorageData>(storage, [&](auto& record) { RepairHeroes(record, progress.CurrentPlayerType); });
  SaveIfChanged<GameLoopStorageData>(storage, [&](auto& record) { RepairRun(record, progress); });
}

void SaveRepair::RepairProgress(MetaStorageData& progress) const {
  if (progress.CurrentPlayerType != PlayerType::None && !FindHero(progress.CurrentPlayerType)) {
    Engine::Log::Warning("Неизвестный герой {0} в сохранении, будет выбран герой по умолчанию",
                         static_cast<int>(progress.CurrentPlayerType));
    progress.CurrentPlayerType = PlayerType::None;
  }
  Clamp("SoftCurrencyAmount", progress.SoftCurrencyAmount, 0);
  Clamp("PlayerLevel", progress.PlayerLevel, 1, _playerInfoConfig.MaxLevel());
  Clamp("PlayerExp", progress.PlayerExp, 0);
  Clamp("PlayerUpgradeBoughtCount", progress.PlayerUpgradeBoughtCount, 0, CountOf(_upgradesConfig.UpgradeConfigs));
  // One past the last location says that the last one has been won.
  Clamp("LastOpenedLocationId", progress.LastOpenedLocationId, 0, CountOf(_gameLoopConfig.LocationConfigs));
  Clamp("LastBankedRunNumber", progress.LastBankedRunNumber, 0);
}

void SaveRepair::RepairHeroes(AllPlayerStorageData& heroes, PlayerType currentHero) const {
  DropRows("PlayerStoragesData", heroes.PlayerStoragesData, [&](const auto& row) { return !FindHero(row.PlayerType); });
  for (auto& row : heroes.PlayerStoragesData) {
    Clamp("Level", row.Level, 1, CountOf(FindHero(row.PlayerType)->PlayerLevelConfigsData));
    Clamp("CardCount", row.CardCount, 0);
  }
  Clamp("LastBankedRunNumber", heroes.LastBankedRunNumber, 0);

  if (currentHero == PlayerType::None) return;
  auto& current = heroes.GetPlayerStorageData(currentHero);
  if (current.IsOpened) return;
  Engine::Log::Warning("Выбранный герой {0} закрыт в сохранении и будет открыт", Engine::EnumName(currentHero));
  current.IsOpened = true;
}

void SaveRepair::RepairRun(GameLoopStorageData& run, MetaStorageData& progress) const {
  DropUnbankableRewards(run);

  // The last hint lifts the start button above the offer to continue, and the new run would inherit the stored one.
  const bool isAmidMenuHints = HasReachedMenu(progress) && !IsHintDone(progress, Hint::StartRun);
  // A finished run is not continued but banked, which the hints do not hinder.
  if ((isAmidMenuHints && !run.IsFinished()) || !HasLevel(run.LocationId, run.LevelId)) {
    // Whatever else the record holds would otherwise be handed to the next run.
    const GameLoopStorageData stored = run;
    run.Clear();
    if (run != stored) {
      Engine::Log::Warning("Сохранённый забег (локация {0}, уровень {1}) нельзя продолжить, он сброшен",
                           stored.LocationId, stored.LevelId);
    }
    return;
  }

  int keptBuffs = 0;
  DropRows("BoughtBuffs", run.BoughtBuffs, [&](const Core::Buffs::BuffTypeData& key) {
    return !Common::FindRow(_buffsConfig.BuffConfigs, &Core::Buffs::BuffConfig::BuffTypeData, key) ||
           ++keptBuffs > MaxBoughtBuffs;
  });
  Clamp("CoreGameCurrencyAmount", run.CoreGameCurrencyAmount, 0);
  // The hero starts afresh in any stat that is stored below zero, so only too much health needs mending.
  if (run.PlayerMaxHealth > 0 && run.PlayerHealth > 0) Clamp("PlayerHealth", run.PlayerHealth, 1, run.PlayerMaxHealth);
  for (auto& reward : run.RewardsData) Clamp("Value", reward.Value, 0);
  Clamp("RunNumber", run.RunNumber, 0);
  if (run.Result != RunResult::Won && run.Result != RunResult::Lost && run.Result != RunResult::None) {
    Engine::Log::Warning("Недопустимое значение {0} в сохранении: {1}, заменено на {2}", "Result",
                         static_cast<int>(run.Result), 0);
    run.Result = RunResult::None;
  }
  DropRows("WonCards", run.WonCards, [&](const auto& cards) {
    return run.Result != RunResult::Won || !FindHero(cards.PlayerType) || cards.Value < 0;
  });
}

bool SaveRepair::HasLevel(int locationId, int levelId) const {
  const auto& locations = _gameLoopConfig.LocationConfigs;
  return locationId >= 0 && locationId < CountOf(locations) && levelId >= 0 &&
         levelId < CountOf(locations[locationId]->LevelConfigsData);
}

const Core::Players::PlayerConfig* SaveRepair::FindHero(PlayerType type) const {
  return Common::FindRow(_playersConfig.PlayerConfigs, &Core::Players::PlayerConfig::PlayerType, type);
}

}  // namespace Meta::MenuLoop
