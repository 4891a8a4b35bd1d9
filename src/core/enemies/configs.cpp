/*
 * Reads the enemy catalogue, each kind's level table and the shared tuning from assets, and
 * reports values that the game cannot work with while loading. The lookups rely on those checks:
 * GetLevelConfigData needs at least one row to return a reference. GetEnemyConfig has no such
 * fallback, so its callers must be ready for null.
 */
#include "core/enemies/configs.h"

#include "common/utils/lookup.h"
#include "core/enemies/enemy_arrow_view.h"
#include "core/enemies/enemy_view.h"

namespace Core::Enemies {

void EnemyLevelConfigData::Read(Engine::AssetReader& in) {
  in("_damage", Damage);
  in("_health", Health);
  in("_defense", Defense);
  in("_softReward", SoftReward);
  in("_expReward", ExpReward);

  // Health starts at 0, so a value that was never set fails here just like a written 0.
  if (Health < 1) in.Fail("an enemy needs a _health above 0");
}

void EnemyConfig::Read(Engine::AssetReader& in) {
  in.Required("_enemyType", EnemyType);
  in("_iconSprite", IconSprite);
  in("_skinName", SkinName);
  in("_enemyAttackType", EnemyAttackType);
  // The attack type has to be read before this test. Only the two ranged types need an arrow
  // template, and a melee enemy may go without one.
  if (EnemyAttackType == EnemyAttackType::RangeBow || EnemyAttackType == EnemyAttackType::RangeThrow) {
    in.Required("_enemyArrowViewTemplate", EnemyArrowViewTemplate);
  }
  in("_enemyViewTemplate", EnemyViewTemplate);
  in("_critChance", CritChance);
  in("_critDamageMultiplier", CritDamageMultiplier);
  in("_moveDistance", MoveDistance);
  in("_moveSpeed", MoveSpeed);
  in("_moveAnimationSpeedCoef", MoveAnimationSpeedCoef);
  in("_attackDistance", AttackDistance);
  in("_deltaAttackDistance", DeltaAttackDistance);
  in("_missChance", MissChance);
  in("_extraShootHeightCoefByY", ExtraShootHeightCoefByY);
  in.Required("_enemyLevelConfigsData", EnemyLevelConfigsData);

  if (MoveSpeed <= 0) in.Fail("_moveSpeed", "must be above 0");
  if (EnemyLevelConfigsData.empty()) in.Fail("_enemyLevelConfigsData", "needs at least one level");
}

const EnemyLevelConfigData& EnemyConfig::GetLevelConfigData(int level) const {
  const int count = static_cast<int>(EnemyLevelConfigsData.size());
  // Only a level above the table is logged. One below 1 gets the first row silently.
  if (level > count) {
    Engine::Log::Info(
        "Попытка получить данные конфига уровня {0} противника с типом {1} при общем количестве уровней {2}", level,
        Engine::EnumName(EnemyType), count);
  }
  // With three rows, level 0 gives index 0, level 2 gives index 1 and level 5 gives index 2. The
  // clamp needs a count of at least 1, which the check in Read demands.
  return EnemyLevelConfigsData[std::clamp(level, 1, count) - 1];
}

void EnemiesConfig::Read(Engine::AssetReader& in) {
  in("_enemyConfigs", EnemyConfigs);

  in("_bossScaleMultiplier", BossScaleMultiplier);
  in("_skeletonDeltaPosition", SkeletonDeltaPosition);
  in("_deltaHealthPanelPosition", DeltaHealthPanelPosition);

  in("_oneMeterKnockBackForce", OneMeterKnockBackForce);
  in("_isFallActive", IsFallActive);
  in("_fallHealthPercent", FallHealthPercent);
  in("_standUpDuration", StandUpDuration);
  in("_standUpClampToGroundStartTime", StandUpClampToGroundStartTime);

  in("_delayBeforeEnemyMove", DelayBeforeEnemyMove);
  in("_afterEnemyTurnDelay", AfterEnemyTurnDelay);
  in("_minAfterMeleeHitDistance", MinAfterMeleeHitDistance);
  in("_maxAfterMeleeHitDistance", MaxAfterMeleeHitDistance);

  in("_shootPower", ShootPower);
  in("_shootHeightCoef", ShootHeightCoef);
  in("_deltaShootHeightCoef", DeltaShootHeighCoef);
  in("_missShootHeightCoef", MissShootHeightCoef);
  in("_maxMissInRow", MaxMissInRow);
  in("_aimingTargetMaxDistance", AimingTargetMaxDistance);
  in("_afterArrowHitTime", AfterArrowHitTime);
  in("_missCameraFollowDuration", MissCameraFollowDuration);

  // EnemySpawner divides a boss's offsets by this, so zero has to be refused.
  if (BossScaleMultiplier <= 0) in.Fail("_bossScaleMultiplier", "must be above 0");
  // The value is a fraction, not a number of percent: 0.33 is about a third of the health, and the
  // smallest share allowed is one hundredth.
  if (FallHealthPercent < 0.01f) in.Fail("_fallHealthPercent", "must be 0.01 or more");
}

const EnemyConfig* EnemiesConfig::GetEnemyConfig(EnemyType type) const {
  return Common::FindRowOrLog(EnemyConfigs, &EnemyConfig::EnemyType, type,
                              "Не удалось получить конфиг противника по типу {0}");
}

}  // namespace Core::Enemies
