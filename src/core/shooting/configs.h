#pragma once

#include "engine/assets/config.h"
#include "engine/assets/template.h"
#include "engine/tween/ease.h"

namespace Core::Shooting {

class TrajectoryView;

/// The launch speed that each world unit of the drag adds.
inline constexpr float PowerPerUnitOfPull = 4;

/// The feel of the bow. Times are seconds, angles degrees, and aiming distances logical pixels.
struct ShootingConfig : Engine::Config {
  float MaxShootPower = 25;  // the launch speed at full draw
  float ShootDelay = 0.3f;
  float MinAimingDelta = 100;  // the drag that starts an aim
  float TutorMinAimingDelta = 200;
  float ArrowMinVelocityToStop = 0.1f;  // below this, what the arrow stuck in is at rest
  float CameraResetTime = 1;            // the rest that ends the turn
  float ShotTimeScale = 1.8f;
  Engine::Vec2 ShootPanelDeltaPosition{0};
  float ArrowInGroundMinAngle = 45;

  Engine::Template<TrajectoryView> TrajectoryViewTemplate;
  float TrajectoryShowCoef = 0.2f;     // the aim marker's distance for each unit of power
  float MinTrajectoryTimeStep = 0.5f;  // between two dots, at full power
  float MaxTrajectoryTimeStep = 1;     // and at none
  Engine::Color PrevTrajectoryColor = Engine::Color::Clear();
  float FirstTrajectoryDotScale = 1;
  float LastTrajectoryDotScale = 0.5f;

  Engine::Curve ArrowHitAnimationCurve;
  float ArrowHitAnimationDuration = 0.3f;
  float ArrowHitAnimationMaxAngle = 8;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Core::Shooting
