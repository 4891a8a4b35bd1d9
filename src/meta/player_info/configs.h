#pragma once

#include <vector>

#include "engine/assets/config.h"

namespace Meta::PlayerInfo {

struct PlayerLevelConfigData {
  int Exp = 0;  // that leads to this level from the one below

  void Read(Engine::AssetReader& in);
};

struct PlayerInfoConfig : Engine::Config {
  std::vector<PlayerLevelConfigData> PlayerLevelConfigsData;

  void Read(Engine::AssetReader& in) override;

  int MaxLevel() const { return static_cast<int>(PlayerLevelConfigsData.size()); }
  /// Levels count from 1. One that has no row is logged, and gives null.
  const PlayerLevelConfigData* GetLevelConfigData(int level) const;
};

}  // namespace Meta::PlayerInfo
