/*
 * Fills the shooting settings from an asset, each key going straight into its field, and then
 * checks the one value that has a hard limit. The check has to follow the reading, since it judges
 * the loaded value and not the default.
 */
#include "core/shooting/configs.h"

#include "core/shooting/trajectory_view.h"

namespace Core::Shooting {

void ShootingConfig::Read(Engine::AssetReader& in) {
  in("_maxShootPower", MaxShootPower);
  in("_shootDelay", ShootDelay);
  in("_minAimingDelta", MinAimingDelta);
  in("_tutorMinAimingDelta", TutorMinAimingDelta);
  in("_arrowMinVelocityToStop", ArrowMinVelocityToStop);
  in("_cameraResetTime", CameraResetTime);
  in("_shotTimeScale", ShotTimeScale);
  in("_shootPanelDeltaPosition", ShootPanelDeltaPosition);
  in("_arrowInGroundMinAngle", ArrowInGroundMinAngle);
  in("_trajectoryViewTemplate", TrajectoryViewTemplate);
  in("_trajectoryShowCoef", TrajectoryShowCoef);
  in("_minTrajectoryTimeStep", MinTrajectoryTimeStep);
  in("_maxTrajectoryTimeStep", MaxTrajectoryTimeStep);
  in("_prevTrajectoryColor", PrevTrajectoryColor);
  in("_firstTrajectoryDotScale", FirstTrajectoryDotScale);
  in("_lastTrajectoryDotScale", LastTrajectoryDotScale);
  in("_arrowHitAnimationCurve", ArrowHitAnimationCurve);
  in("_arrowHitAnimationDuration", ArrowHitAnimationDuration);
  in("_arrowHitAnimationMaxAngle", ArrowHitAnimationMaxAngle);
  // At 0 or less a full draw would give the arrow no forward speed. The failure names the key so
  // that the asset can be corrected.
  if (MaxShootPower <= 0) in.Fail("_maxShootPower", "must be above 0");
}

}  // namespace Core::Shooting
