/*
 * Reads the settings of the traps from assets and looks them up by kind and by level. Each derived
 * `Read` first calls that of its base, so the shared fields are filled at every step of the
 * hierarchy. A view later casts the `TrapConfig` it is given to its own config type, and keeps its
 * built-in values if the cast fails.
 */
#include "core/traps/configs.h"

#include "common/utils/lookup.h"
#include "core/traps/base_trap_view.h"

namespace Core::Traps {

ENGINE_CONFIG(ExplosiveBarrelTrapConfig);
ENGINE_CONFIG(ExplosiveBasketBalloonTrapConfig);
ENGINE_CONFIG(CagedBoarTrapConfig);
ENGINE_CONFIG(RopedSpikySphereTrapConfig);
ENGINE_CONFIG(StatueTrapConfig);

void TrapConfig::Read(Engine::AssetReader& in) {
  in("_trapType", TrapType);
  in("_trapViewTemplate", TrapViewTemplate);
  in("_trapLevelConfigsData", TrapLevelConfigsData);
  // `GetLevelConfigData` relies on this: with no rows it would have nothing to clamp to.
  if (TrapLevelConfigsData.empty()) in.Fail("_trapLevelConfigsData", "a trap needs at least one level");
}

const TrapLevelConfigData& TrapConfig::GetLevelConfigData(int level) const {
  const int count = static_cast<int>(TrapLevelConfigsData.size());
  if (level > count) {
    Engine::Log::Info("Попытка получить данные конфига уровня {0} ловушки с типом {1} при общем количестве уровней {2}",
                      level, Engine::EnumName(TrapType), count);
  }
  // With 3 rows, level 5 is logged and gives index 2. Level 0 or below is raised to 1 and gives
  // index 0, without a log entry.
  return TrapLevelConfigsData[std::clamp(level, 1, count) - 1];
}

void ExplosiveTrapConfig::Read(Engine::AssetReader& in) {
  TrapConfig::Read(in);
  in("_range", Range);
  in("_explodePhysicForce", ExplodePhysicForce);
  in("_extraExplodeDirectionY", ExtraExplodeDirectionY);
}

void ExplosiveBarrelTrapConfig::Read(Engine::AssetReader& in) {
  ExplosiveTrapConfig::Read(in);
  in("_changeScaleDuration", ChangeScaleDuration);
}

void ExplosiveBasketBalloonTrapConfig::Read(Engine::AssetReader& in) {
  ExplosiveTrapConfig::Read(in);
  // The key is looked up as it is spelled, so it can change only together with the assets that use
  // it.
  in("_backetChangeScaleDuration", BacketChangeScaleDuration);
  in("_detachMoveY", DetachMoveY);
  in("_detachMoveDuration", DetachMoveDuration);
  in("_balloonChangeScaleDuration", BalloonChangeScaleDuration);
}

void CagedBoarTrapConfig::Read(Engine::AssetReader& in) {
  TrapConfig::Read(in);
  in("_speed", Speed);
  in("_liveTime", LiveTime);
  in("_hitForceVector", HitForceVector);
}

void RopedSpikySphereTrapConfig::Read(Engine::AssetReader& in) {
  TrapConfig::Read(in);
  in("_speed", Speed);
  in("_rotationSpeed", RotationSpeed);
  in("_liveTime", LiveTime);
  in("_hitForceVector", HitForceVector);
}

void StatueTrapConfig::Read(Engine::AssetReader& in) {
  TrapConfig::Read(in);
  in("_angularDrag", AngularDrag);
  in("_centerOfMass", CenterOfMass);
  in("_hitForceVector", HitForceVector);
  in("_minStatueDuration", MinStatueDuration);
  in("_pushForceMultiplier", PushForceMultiplier);
  in("_minPushForceX", MinPushForceX);
  in("_forceApplyPosition", ForceApplyPosition);
}

void TrapsConfig::Read(Engine::AssetReader& in) {
  in("_afterFurtherEnemyFollowTime", AfterFurtherEnemyFollowTime);
  in("_maxPhysicTrapTime", MaxPhysicTrapTime);
  in("_trapByBuffMinX", TrapByBuffMinX);
  in("_trapByBuffBorder", TrapByBuffBorder);
  in("_traps", Traps);
}

const TrapConfig* TrapsConfig::GetTrapConfig(TrapType type) const {
  // Matches the `TrapType` value that a row has read, not the C++ type of its config.
  return Common::FindRowOrLog(Traps, &TrapConfig::TrapType, type,
                              "не удалось получить данные конфига ловушки с типом {0}");
}

}  // namespace Core::Traps
