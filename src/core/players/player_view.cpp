/*
 * Gives the hero a body that arrows can strike. Each bone reports what touches it, and the handler
 * picks out enemy arrows, rolls the damage for that bone, makes the arrow stick and raises the
 * result as a hit. The bones must be loaded before `Start`, which subscribes to them.
 */
#include "core/players/player_view.h"

#include "core/characters/character_bone_view.h"
#include "core/characters/character_panel.h"
#include "core/characters/hit_data.h"
#include "core/enemies/enemy_arrow_view.h"

namespace Core::Players {

ENGINE_COMPONENT(PlayerView);

void PlayerView::Read(Engine::AssetReader& in) {
  in("_bones", _bones);
  in("_arrowPoint", ArrowPoint);
  in("_characterPanel", CharacterPanel);
  in("_skeletonAnimation", SkeletonAnimation);
  in("_aimingFollowerBone", AimingFollowerBone);
  in("_renderer", _renderer);
  in("_playerRoot", PlayerRoot);
  in("_towerTransform", _towerTransform);
}

void PlayerView::Start() {
  for (const auto& bone : _bones) bone->OnBoneTouched.Add(this, &PlayerView::CatchArrow);
}

void PlayerView::SetPlayerPositionY(float positionY) {
  PlayerRoot->SetLocalPosition({0, positionY});
  // The height serves as the scale, and half of it as the centre: for 6 the tower is scaled to 6
  // and centred at 3, so it spans 0 to 6.
  _towerTransform->SetLocalScale({_towerTransform->LocalScale().x, positionY});
  _towerTransform->SetLocalPosition({0, positionY / 2});
}

Characters::CharacterBoneView* PlayerView::GetBoneByType(Characters::CharacterBoneType type) const {
  const auto bone = std::ranges::find_if(_bones, [type](const auto& each) { return each->BoneType == type; });
  return bone == _bones.end() ? nullptr : bone->Get();
}

bool PlayerView::IsOnTower(const Engine::Object& object) const {
  // The climb stops at the hero's own object, so nothing above him is ever taken for the tower.
  for (const Engine::Object* part = &object; part && part != &Owner(); part = part->Parent()) {
    if (part == _towerTransform.Get()) return true;
  }
  return false;
}

void PlayerView::CatchArrow(Characters::CharacterBoneView& bone, Engine::Collider& other) {
  auto* arrow = other.Owner().GetInParents<Enemies::EnemyArrowView>();
  if (!arrow || !arrow->CanHit(Owner())) return;

  Characters::HitData hit =
      Characters::RollHit(arrow->Damage, arrow->CritChance, arrow->CritDamageMultiplier, bone.BoneType);
  // Noted before the arrow is processed, so another bone touching it finds the hero already hit.
  arrow->AddHitThrowObject(Owner());
  arrow->ProcessHit(bone.Collider, Owner(), _renderer->SortingOrder);

  hit.Bone = &bone;
  hit.HitPosition = arrow->Owner().Position();
  // A direction, not angles: it points back along the arrow, against its flight.
  hit.HitEulerAngle = -arrow->Owner().Right();
  TakeHit(hit);
}

}  // namespace Core::Players
