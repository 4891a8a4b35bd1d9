/*
 * Fills the enemy root's references from its asset; EnemyPhysicView has to be among them, because
 * OnCreate subscribes to hits through it.
 */
#include "core/enemies/enemy_view.h"

namespace Core::Enemies {

ENGINE_COMPONENT(EnemyView);

void EnemyView::Read(Engine::AssetReader& in) {
  in("_arrowPoint", ArrowPoint);
  in("_cameraTargetPoint", CameraTargetPoint);
  in("_characterPanelPivot", CharacterPanelPivot);
  in("_characterPanel", CharacterPanel);
  in("_enemyPhysicView", EnemyPhysicView);
  in("_skeletonAnimation", SkeletonAnimation);
  in("_aimingFollowerBone", AimingFollowerBone);
}

}  // namespace Core::Enemies
