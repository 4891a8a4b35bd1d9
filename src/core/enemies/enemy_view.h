#pragma once

#include "core/characters/character_panel.h"
#include "core/enemies/configs.h"
#include "core/enemies/enemy_physic_view.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Core::Enemies {

/// The root of an enemy. It stays where it was spawned: what walks and is pushed about is the body.
class EnemyView : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> ArrowPoint;  // where shots and blows start
  Engine::Ref<Engine::Object> CameraTargetPoint;
  Engine::Ref<Engine::Object> CharacterPanelPivot;
  Engine::Ref<Characters::CharacterPanel> CharacterPanel;
  Engine::Ref<Enemies::EnemyPhysicView> EnemyPhysicView;
  Engine::Ref<Engine::SkeletonAnimation> SkeletonAnimation;
  Engine::Ref<Engine::AimBone> AimingFollowerBone;

  // Set by the spawner.
  Enemies::EnemyType EnemyType = Enemies::EnemyType::None;
  int Level = 1;
  Enemies::EnemyAttackType EnemyAttackType = Enemies::EnemyAttackType::None;

  /// Every hit on this enemy, with the force that it carries.
  Engine::Event<EnemyView&, const Characters::HitData&, Engine::Vec2> OnTakeHit;

  void Read(Engine::AssetReader& in) override;
  void OnCreate() override { EnemyPhysicView->OnTakeHit.Add(this, &EnemyView::TakeHit); }

  /// The body's object, whose origin is at the feet.
  Engine::Object& Body() const { return EnemyPhysicView->Owner(); }

  void TakeHit(const Characters::HitData& hitData, Engine::Vec2 hitForceVector) {
    OnTakeHit.Raise(*this, hitData, hitForceVector);
  }
};

}  // namespace Core::Enemies
