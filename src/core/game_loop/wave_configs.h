#pragma once

#include <vector>

#include "engine/assets/config.h"

namespace Core::Enemies {
struct EnemyConfig;
}
namespace Core::Traps {
struct TrapConfig;
}

namespace Core::GameLoop {

// In these rows, levels count from 1, and positions are world units to the right of the hero.

struct EnemyWaveConfigData {
  const Enemies::EnemyConfig* EnemyConfig = nullptr;
  int EnemyLevel = 1;
  float PositionX = 20;
  bool IsBoss = false;

  void Read(Engine::AssetReader& in);
};

struct TrapWaveConfigData {
  const Traps::TrapConfig* TrapConfig = nullptr;
  int Level = 1;
  float PositionX = 20;

  void Read(Engine::AssetReader& in);
};

struct WaveConfigData {
  int Reward = 10;  // in-run currency; the last wave pays none
  std::vector<EnemyWaveConfigData> EnemyWaveConfigsData;
  std::vector<TrapWaveConfigData> TrapWaveConfigsData;

  void Read(Engine::AssetReader& in);
};

/// A level holds exactly one wave, so a "wave" on the screen is a level in the data.
struct LevelConfigData {
  GameLoop::WaveConfigData WaveConfigData;

  void Read(Engine::AssetReader& in);
};

}  // namespace Core::GameLoop
