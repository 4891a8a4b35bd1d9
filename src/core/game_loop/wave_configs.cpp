/*
 * Reads a level from its asset as one wave with a reward and rows of enemies and traps, and
 * reports values that a battle could not use while loading.
 */
#include "core/game_loop/wave_configs.h"

#include "core/enemies/configs.h"
#include "core/traps/configs.h"

namespace Core::GameLoop {

void EnemyWaveConfigData::Read(Engine::AssetReader& in) {
  in("_enemyConfig", EnemyConfig);
  in("_enemyLevel", EnemyLevel);
  in("_positionX", PositionX);
  in("_isBoss", IsBoss);
  if (EnemyLevel < 1) in.Fail("_enemyLevel", "levels count from 1");
}

void TrapWaveConfigData::Read(Engine::AssetReader& in) {
  in("_trapConfig", TrapConfig);
  in("_level", Level);
  in("_positionX", PositionX);
  if (Level < 1) in.Fail("_level", "levels count from 1");
}

void WaveConfigData::Read(Engine::AssetReader& in) {
  in("_reward", Reward);
  in("_enemyWaveConfigsData", EnemyWaveConfigsData);
  in("_trapWaveConfigData", TrapWaveConfigsData);
  // OnAllEnemiesDead is what leads to EndWave, so a wave needs someone to die.
  if (EnemyWaveConfigsData.empty()) in.Fail("a wave with no enemies would never end");
}

// Required, because a level holds nothing besides its wave.
void LevelConfigData::Read(Engine::AssetReader& in) { in.Required("_waveConfigData", WaveConfigData); }

}  // namespace Core::GameLoop
