#pragma once

#include <string>
#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"

namespace Core::Enemies {

class EnemyArrowView;
class EnemyView;

/// A second number marks the tougher variant of a kind.
enum class EnemyType {
  None,
  Boss_1,
  Boss_2,
  Boss_3,
  Enemy_Melee_1,
  Enemy_Melee_2,
  Enemy_Melee_3,
  Enemy_Melee_4,
  Enemy_Melee_5,
  Enemy_Range_1,
  Enemy_Range_2,
  Enemy_Range_3,
  Enemy_Range_4,
  Boss_1_1,
  Boss_2_1,
  Boss_3_1,
  Enemy_Melee_1_1,
  Enemy_Melee_2_1,
  Enemy_Melee_3_1,
  Enemy_Melee_4_1,
  Enemy_Melee_5_1,
};

enum class EnemyAttackType { None, RangeBow, Melee, RangeThrow };

struct EnemyLevelConfigData {
  int Damage = 0;
  int Health = 0;
  int Defense = 0;
  int SoftReward = 0;  // coins for the kill
  int ExpReward = 0;

  void Read(Engine::AssetReader& in);
};

/// One kind of enemy. Distances are world units, and chances fractions of 1.
struct EnemyConfig : Engine::Config {
  Enemies::EnemyType EnemyType = Enemies::EnemyType::None;
  Engine::Sprite IconSprite;
  std::string SkinName;
  Enemies::EnemyAttackType EnemyAttackType = Enemies::EnemyAttackType::None;
  Engine::Template<EnemyArrowView> EnemyArrowViewTemplate;  // empty for a melee enemy
  Engine::Template<EnemyView> EnemyViewTemplate;
  float CritChance = 0;
  float CritDamageMultiplier = 1.5f;
  float MoveDistance = 10;  // in one turn
  float MoveSpeed = 1;      // in one second
  float MoveAnimationSpeedCoef = 1;
  float AttackDistance = 1;
  float DeltaAttackDistance = 0.15f;  // each spawned enemy's differs by up to this much
  float MissChance = 0.3f;            // that a shot is aimed off
  float ExtraShootHeightCoefByY = 0.2f;
  std::vector<EnemyLevelConfigData> EnemyLevelConfigsData;  // never empty

  void Read(Engine::AssetReader& in) override;

  /// Levels count from 1. One outside the table gets the nearest row.
  const EnemyLevelConfigData& GetLevelConfigData(int level) const;
};

/// The catalogue, and the tuning that all enemies share. Times are seconds.
struct EnemiesConfig : Engine::Config {
  std::vector<const EnemyConfig*> EnemyConfigs;

  // Spawning.
  float BossScaleMultiplier = 2;
  float SkeletonDeltaPosition = -0.3f;  // how far the picture is raised over the body
  Engine::Vec2 DeltaHealthPanelPosition{0};

  // Being hit.
  float OneMeterKnockBackForce = 100;  // for each unit of distance and of mass
  bool IsFallActive = false;
  float FallHealthPercent = 0.33f;  // an enemy may fall over each time it loses this share of its health
  float StandUpDuration = 0.8f;
  float StandUpClampToGroundStartTime = 0.6f;

  // The turn.
  float DelayBeforeEnemyMove = 1;
  float AfterEnemyTurnDelay = 0.5f;
  float MinAfterMeleeHitDistance = 2;  // the step back after a blow
  float MaxAfterMeleeHitDistance = 3;

  // Shooting. The height coefficient multiplies the launch angle that would reach the hero's feet.
  float ShootPower = 40;  // the launch speed
  float ShootHeightCoef = 1;
  float DeltaShootHeighCoef = 0.1f;  // its random spread
  float MissShootHeightCoef = 1;     // added or taken away to miss
  int MaxMissInRow = 1;
  float AimingTargetMaxDistance = 2;
  float AfterArrowHitTime = 1;
  float MissCameraFollowDuration = 2;  // the longest that a shot made to miss is watched

  void Read(Engine::AssetReader& in) override;

  const EnemyConfig* GetEnemyConfig(EnemyType type) const;
};

}  // namespace Core::Enemies
