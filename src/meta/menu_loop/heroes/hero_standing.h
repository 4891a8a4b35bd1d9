#pragma once

#include "core/players/configs.h"
#include "core/storage/storage_data.h"

namespace Meta::MenuLoop {

/// How far one hero has come, and what the next level asks for. It is a look at the save record, not to be kept.
struct HeroStanding {
  HeroStanding(const Core::Players::PlayerConfig& hero, Core::Storage::AllPlayerStorageData& heroes)
      : Row(heroes.GetPlayerStorageData(hero.PlayerType)),
        Current(hero.GetLevelConfigData(Row.Level)),
        Next(hero.GetLevelConfigData(Row.Level + 1)),
        IsOpened(Row.IsOpened || hero.IsOpenedForTest) {}

  // At the highest level nothing is lacking.
  bool HasCards() const { return !Next || Row.CardCount >= Next->CostCards; }
  bool HasCoins(int coins) const { return !Next || coins >= Next->Cost; }

  bool CanLevelUp(int coins) const { return IsOpened && Next && HasCards() && HasCoins(coins); }

  Core::Storage::PlayerStorageData& Row;
  const Core::Players::PlayerLevelConfigData* Current;
  const Core::Players::PlayerLevelConfigData* Next;  // null at the highest level
  bool IsOpened;
};

}  // namespace Meta::MenuLoop
