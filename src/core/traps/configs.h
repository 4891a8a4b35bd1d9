#pragma once

#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Core::Traps {

class BaseTrapView;

enum class TrapType {
  None,
  Trap_Barrel_Explosive,
  Trap_Roped_Spiky_Sphere,
  Trap_Coin_Chest,
  Trap_Caged_Boar,
  Trap_Statue,
  Trap_Explosive_Basket_Balloon,
};

struct TrapLevelConfigData {
  int Damage = 0;  // for a coin chest, what it pays

  void Read(Engine::AssetReader& in) { in("_damage", Damage); }
};

/// One kind of trap. Distances are world units and durations seconds; a force acts for one physics step.
struct TrapConfig : Engine::Config {
  Traps::TrapType TrapType = Traps::TrapType::None;
  Engine::Template<BaseTrapView> TrapViewTemplate;
  std::vector<TrapLevelConfigData> TrapLevelConfigsData;  // never empty

  void Read(Engine::AssetReader& in) override;

  /// Levels count from 1. One past the table is logged, and gets the last row.
  const TrapLevelConfigData& GetLevelConfigData(int level) const;
};

/// What the barrel and the basket have in common.
struct ExplosiveTrapConfig : TrapConfig {
  float Range = 5;
  float ExplodePhysicForce = 1000;
  float ExtraExplodeDirectionY = 0.6f;  // added to the direction of each push, so that a blast lifts too

  void Read(Engine::AssetReader& in) override;
};

struct ExplosiveBarrelTrapConfig : ExplosiveTrapConfig {
  float ChangeScaleDuration = 0.3f;

  void Read(Engine::AssetReader& in) override;
};

struct ExplosiveBasketBalloonTrapConfig : ExplosiveTrapConfig {
  float BacketChangeScaleDuration = 0.3f;
  float DetachMoveY = 50;  // how far a balloon rises that has lost its basket
  float DetachMoveDuration = 3;
  float BalloonChangeScaleDuration = 0.3f;

  void Read(Engine::AssetReader& in) override;
};

struct CagedBoarTrapConfig : TrapConfig {
  float Speed = 12;
  float LiveTime = 5;
  Engine::Vec2 HitForceVector{250, 500};

  void Read(Engine::AssetReader& in) override;
};

struct RopedSpikySphereTrapConfig : TrapConfig {
  float Speed = 3;
  float RotationSpeed = -360;  // degrees a second
  float LiveTime = 5;
  Engine::Vec2 HitForceVector{500, 1000};

  void Read(Engine::AssetReader& in) override;
};

struct StatueTrapConfig : TrapConfig {
  float AngularDrag = 0.2f;
  Engine::Vec2 CenterOfMass{0, 1};
  Engine::Vec2 HitForceVector{200, 200};
  float MinStatueDuration = 2;
  float PushForceMultiplier = 200;
  float MinPushForceX = 300;
  Engine::Vec2 ForceApplyPosition{0, 2};

  void Read(Engine::AssetReader& in) override;
};

struct TrapsConfig : Engine::Config {
  /// How long the camera stays with a boar that is past the furthest enemy.
  float AfterFurtherEnemyFollowTime = 1;
  /// The turn waits no longer than this for a trap that will not come to rest.
  float MaxPhysicTrapTime = 12;
  /// An extra trap stands at least this far from the hero...
  float TrapByBuffMinX = 4;
  /// ...and at least this far short of the furthest enemy.
  float TrapByBuffBorder = 4;
  std::vector<const TrapConfig*> Traps;

  void Read(Engine::AssetReader& in) override;

  /// A miss is logged, and gives null.
  const TrapConfig* GetTrapConfig(TrapType type) const;
};

}  // namespace Core::Traps
