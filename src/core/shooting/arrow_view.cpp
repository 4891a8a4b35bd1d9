/*
 * Holds the effects that the hero's arrow carries and decides how each strike ends. A target calls
 * `Strike`, which spends a pass-through if one is left and otherwise goes to `ProcessHit`, where
 * an explosion takes the place of sticking. The stats and effects must be set before the flight,
 * since the strikes read them from the arrow itself.
 */
#include "core/shooting/arrow_view.h"

#include "common/utils/saturate.h"
#include "core/characters/hit_data.h"
#include "engine/core/random.h"

namespace Core::Shooting {

ENGINE_COMPONENT(ArrowView);

void ArrowView::Read(Engine::AssetReader& in) {
  ProjectileView::Read(in);
  in("_explosionRange", ExplosionRange);
  in("_explosionForceVector", _explosionForceVector);
  // The base class reads the marker as optional, so this arrow has to insist on it after the base
  // has read its part.
  if (!Direction) in.Fail("the hero's arrow needs its aim marker, \"_direction\"");
}

void ArrowView::SetLightingStrike(float chance, float damagePercent) {
  LightingStrikeChance = chance;
  LightingStrikeDamagePercent = damagePercent;
}

void ArrowView::SetKnockback(float chance, float distance) {
  KnockbackChance = chance;
  KnockbackDistance = distance;
}

void ArrowView::SetFreeze(int duration, float percent) {
  FreezeDuration = duration;
  FreezePercent = percent;
}

void ArrowView::SetBurn(int duration, float damagePercent) {
  BurnDuration = duration;
  BurnDamagePercent = damagePercent;
}

void ArrowView::SetStun(int duration, float chancePercent) {
  StunDuration = duration;
  StunChancePercent = chancePercent;
}

void ArrowView::SetExplosionHit(bool isActive, float range) {
  // Passing false also puts out an explosive hit that a buff has given, so this must be called
  // before `SetExplosionHitBuff`.
  _isExplosionByData = IsExplosiveHit = isActive;
  if (isActive) ExplosionRange = std::max(ExplosionRange, range);
}

void ArrowView::SetExplosionHitBuff(float range, float damagePercent) {
  _isExplosionByBuff = IsExplosiveHit = true;
  ExplosionRange = std::max(ExplosionRange, range);
  _explosionDamagePercent = damagePercent;
}

bool ArrowView::CanHit(const IHittable& target) const {
  return !IsLastHitDone && std::ranges::none_of(HittedThroughObjects, [&](auto& hit) { return hit == &target; });
}

void ArrowView::Strike(IHittable& target, Engine::Collider* collider, Engine::Object& go, int sortingOrder) {
  // Noted first, so the target is already ignored when the explosion or the final hit runs. With a
  // count of 2 the arrow passes two targets and ends in the third.
  AddHitThrowObject(target);
  if (HitThroughCount > 0) {
    --HitThroughCount;
    TryProcessExplosion(false);
  } else {
    ProcessHit(collider, go, sortingOrder);
  }
}

void ArrowView::ProcessHit(Engine::Collider* collider, Engine::Object& go, int sortingOrder) {
  if (!TryProcessExplosion(true)) ProjectileView::ProcessHit(collider, go, sortingOrder);
}

bool ArrowView::TryProcessExplosion(bool finalHit) {
  if (!IsExplosiveHit) return false;
  OnExplosion.Raise(*this);
  // Put out before any damage is dealt, so nothing that a target does in `TakeHit` can set off a
  // second explosion. Handlers of `OnExplosion` still see it set.
  IsExplosiveHit = false;

  const Engine::Vec2 center = Owner().Position();
  // The blast hangs beside the arrow, not under it, so it stays visible when `Vanish` hides the
  // arrow.
  if (const auto blast = _explodeParticlesTemplate.Instantiate(Owner().Parent(), center)) {
    blast->SetLocalScale(blast->LocalScale() * ExplosionRange);  // its template is sized for a range of 1
  }
  // Rolled once, so everything in range shares the same damage and the same luck with the critical
  // hit.
  const Characters::HitData hit{.Damage = RollExplosionDamage()};
  for (const auto& target : FindHittables(center, ExplosionRange)) {
    // Checked again here because an earlier hit in this loop may have destroyed a later target.
    if (target) target->TakeHit(hit, _explosionForceVector);
  }
  if (finalHit) Vanish();
  return true;
}

int ArrowView::RollExplosionDamage() const {
  const int damage = Engine::Random::Value() <= CritChance ? CritDamage() : Damage;
  if (!_isExplosionByBuff || _explosionDamagePercent <= 0) return damage;
  // The buff's share is added to the full damage only if the arrow was explosive by itself. With
  // damage 10 and a share of 0.5 that gives 15, and 5 from the buff alone.
  return Common::SaturatingAdd(Common::ScaleInt(damage, _explosionDamagePercent), _isExplosionByData ? damage : 0);
}

}  // namespace Core::Shooting
