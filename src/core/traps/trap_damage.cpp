/*
 * Deals the damage of traps, either to everything around a point or to one enemy at a touch.
 */
#include "core/traps/trap_damage.h"

#include "core/enemies/enemy_view.h"
#include "core/traps/configs.h"

namespace Core::Traps {

void Blast::Apply(const ExplosiveTrapConfig& config) {
  _damageRange = config.Range;
  _explodePhysicForce = config.ExplodePhysicForce;
  _extraExplodeForceVector = {0, config.ExtraExplodeDirectionY};
}

void Blast::HitAround(Engine::Vec2 center, int damage) const {
  for (const auto& target : Shooting::FindHittables(center, _damageRange)) {
    const Engine::Vec2 direction = Engine::Normalized(target->Transform().Position() - center);
    // The push does not weaken with distance. At the config's defaults a target level with the
    // centre, to its right, gets (1, 0.6) * 1000 = (1000, 600).
    target->TakeHit({.Damage = damage}, (direction + _extraExplodeForceVector) * _explodePhysicForce);
  }
}

Enemies::EnemyView* Ram::TryStrike(const Engine::Collider& other, int damage) {
  auto* enemy = other.Owner().GetInParents<Enemies::EnemyView>();
  // The search goes through the parents, so an enemy with several colliders is still struck once.
  if (!enemy || std::ranges::count(_hittedEnemies, enemy, &Engine::Ref<Enemies::EnemyView>::Get) > 0) return nullptr;
  _hittedEnemies.emplace_back(enemy);
  enemy->TakeHit({.Damage = damage}, _hitForceVector);
  return enemy;
}

}  // namespace Core::Traps
