/*
 * Turns an arrow's touch on a bone into a hit on the enemy. Each bone's event leads to
 * ProcessTriggerEnter, which rolls the damage, lets the arrow strike, adds the buffs and raises
 * OnTakeHit for whoever owns the health. Hits that come through TakeHit skip all this and raise
 * the same event directly.
 */
#include "core/enemies/enemy_physic_view.h"

#include "common/utils/saturate.h"
#include "core/shooting/arrow_view.h"
#include "engine/core/random.h"

namespace Core::Enemies {
namespace {

using Characters::HitData;

constexpr float StickPush = 200;
constexpr float PassThroughPush = 400;

/// Adds what the bought buffs have put on the arrow.
void AddBuffs(HitData& hit, const Shooting::ArrowView& arrow) {
  hit.FreezeDuration = arrow.FreezeDuration;
  hit.FreezePercent = arrow.FreezePercent;
  hit.BurnDuration = arrow.BurnDuration;
  // Never below 1, even when the arrow's burn percent is 0, so this value alone does not tell
  // whether the arrow burns.
  hit.BurnDamage = std::max(1, Common::ScaleInt(arrow.Damage, arrow.BurnDamagePercent));
  // The stun is rolled here, once for each hit. The lightning and knockback chances are passed on
  // unrolled.
  hit.StunDuration = Engine::Random::Value() < arrow.StunChancePercent ? arrow.StunDuration : 0;
  hit.VampirePercent = arrow.VampirePercent;
  hit.LightingStrikeChance = arrow.LightingStrikeChance;
  hit.LightingStrikeDamagePercent = arrow.LightingStrikeDamagePercent;
  hit.KnockbackChance = arrow.KnockbackChance;
  hit.KnockbackDistance = arrow.KnockbackDistance;
}

}  // namespace

ENGINE_COMPONENT(EnemyPhysicView);

void EnemyPhysicView::Read(Engine::AssetReader& in) {
  in("_bones", Bones);
  in("_rigidbody", Rigidbody);
  in("_renderer", _renderer);
  in("_baseCollider", BaseCollider);
}

void EnemyPhysicView::OnCreate() {
  // Bones must be filled before this runs, as one added later would not be listened to.
  for (const auto& bone : Bones) bone->OnBoneTouched.Add(this, &EnemyPhysicView::ProcessTriggerEnter);
}

void EnemyPhysicView::SetBonesTrigger(bool value) {
  for (const auto& bone : Bones) bone->Collider->SetTrigger(value);
}

void EnemyPhysicView::ProcessTriggerEnter(Characters::CharacterBoneView& bone, Engine::Collider& other) {
  auto* arrow = other.Owner().GetInParents<Shooting::ArrowView>();
  // CanHit is asked about the whole body and not the bone, since one arrow can touch several bones
  // of the same enemy.
  if (!arrow || !arrow->CanHit(*this) || _isDead) return;

  HitData hit = Characters::RollHit(arrow->Damage, arrow->CritChance, arrow->CritDamageMultiplier, bone.BoneType);
  // The push, position and direction are taken before Strike, so the hit describes the arrow as it
  // arrived.
  const float push = arrow->HitThroughCount >= 1 ? PassThroughPush : StickPush;
  const Engine::Vec2 position = arrow->Owner().Position();
  const Engine::Vec2 direction = arrow->Owner().Right();

  // The arrow may explode here and kill this enemy. Then nobody listens to the hit below.
  arrow->Strike(*this, bone.Collider, Owner(), _renderer->SortingOrder);

  AddBuffs(hit, *arrow);
  if (const auto blood = _bloodEffectTemplate.Instantiate(&Owner(), position)) blood->SetRight(-direction);
  OnTakeHit.Raise(hit, direction * push);
}

}  // namespace Core::Enemies
