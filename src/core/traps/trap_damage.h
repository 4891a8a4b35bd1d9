#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Core::Enemies {
class EnemyView;
}

// The two ways in which a trap does harm.

namespace Core::Traps {

struct ExplosiveTrapConfig;

/// The explosion of a barrel or a basket.
class Blast {
 public:
  void Apply(const ExplosiveTrapConfig& config);
  /// Hits everything in range once, and throws it away from the centre. Other traps go off before it returns.
  void HitAround(Engine::Vec2 center, int damage) const;

 private:
  float _damageRange = 15;
  float _explodePhysicForce = 15;
  Engine::Vec2 _extraExplodeForceVector{0};
};

/// The weight of a statue, a boar or a sphere, which strikes each enemy that it touches once.
class Ram {
 public:
  void SetForce(Engine::Vec2 force) { _hitForceVector = force; }
  /// The enemy that the collider is part of, if this struck it; else null.
  Enemies::EnemyView* TryStrike(const Engine::Collider& other, int damage);

 private:
  Engine::Vec2 _hitForceVector{0};
  std::vector<Engine::Ref<Enemies::EnemyView>> _hittedEnemies;
};

}  // namespace Core::Traps
