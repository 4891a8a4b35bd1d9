#pragma once

#include <vector>

#include "core/shooting/hittable.h"
#include "core/shooting/projectile_view.h"
#include "engine/assets/template.h"

namespace Core::Shooting {

/// The hero's arrow. It carries the stats of the shot, from which each target works out its own damage.
///
/// A target whose trigger meets the arrow ignores it unless `CanHit`. Otherwise it calls `Strike`, and takes its hit.
class ArrowView : public ProjectileView {
 public:
  Engine::Event<ArrowView&> OnExplosion;

  std::vector<Engine::Ref<IHittable>> HittedThroughObjects;
  int HitThroughCount = 0;  // targets that it may still pass through
  float VampirePercent = 0;
  float LightingStrikeChance = 0;
  float LightingStrikeDamagePercent = 0;
  float KnockbackChance = 0;
  float KnockbackDistance = 0;
  bool IsExplosiveHit = false;  // goes out at the explosion
  float ExplosionRange = 0;
  int FreezeDuration = 0;  // turns, like the two below
  float FreezePercent = 0;
  int BurnDuration = 0;
  float BurnDamagePercent = 0;
  int StunDuration = 0;
  float StunChancePercent = 0;

  void Read(Engine::AssetReader& in) override;

  void SetHitThrough(int count) { HitThroughCount = count; }
  void SetVampire(float percent) { VampirePercent = percent; }
  void SetLightingStrike(float chance, float damagePercent);
  void SetKnockback(float chance, float distance);
  void SetFreeze(int duration, float percent);
  void SetBurn(int duration, float damagePercent);
  void SetStun(int duration, float chancePercent);
  void SetEffect(Engine::Template<> effectTemplate) { _explodeParticlesTemplate = effectTemplate; }
  /// The hero's own explosive hit, and the one that a buff gives. The widest range holds.
  void SetExplosionHit(bool isActive, float range);
  void SetExplosionHitBuff(float range, float damagePercent);

  /// False for a target that it has already hit, and once it has stuck or vanished.
  bool CanHit(const IHittable& target) const;
  void AddHitThrowObject(IHittable& target) { HittedThroughObjects.emplace_back(&target); }
  /// Notes the target as hit, then passes through it if it still may, or else sticks in it as `ProcessHit` does.
  void Strike(IHittable& target, Engine::Collider* collider, Engine::Object& go, int sortingOrder);

  /// Explodes if it is explosive, which it is only once. After a `finalHit` nothing is left of it.
  bool TryProcessExplosion(bool finalHit);
  /// An explosive arrow explodes instead of sticking, with no `OnHit`.
  void ProcessHit(Engine::Collider* collider, Engine::Object& go, int sortingOrder) override;

 private:
  int RollExplosionDamage() const;

  bool _isExplosionByData = false;
  bool _isExplosionByBuff = false;
  float _explosionDamagePercent = 0;
  Engine::Vec2 _explosionForceVector{0};
  Engine::Template<> _explodeParticlesTemplate;
};

}  // namespace Core::Shooting
