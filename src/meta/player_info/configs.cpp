/*
 * Reads the experience table of the player's levels and looks up a level's row, level 1 being at
 * index 0.
 */
#include "meta/player_info/configs.h"

#include "engine/core/log.h"

namespace Meta::PlayerInfo {

void PlayerLevelConfigData::Read(Engine::AssetReader& in) { in("_exp", Exp); }

void PlayerInfoConfig::Read(Engine::AssetReader& in) {
  in("_playerLevelConfigsData", PlayerLevelConfigsData);
  if (PlayerLevelConfigsData.empty()) in.Fail("_playerLevelConfigsData", "there must be a first level");
}

// Null is an ordinary answer: at the highest level, NextLevel asks for one row beyond the table.
const PlayerLevelConfigData* PlayerInfoConfig::GetLevelConfigData(int level) const {
  if (level >= 1 && level <= MaxLevel()) return &PlayerLevelConfigsData[level - 1];
  Engine::Log::Info("Попытка получить данные конфига уровня {0} игрока при общем количестве уровней {1}", level,
                    MaxLevel());
  return nullptr;
}

}  // namespace Meta::PlayerInfo
