#pragma once

#include <vector>

#include "core/shooting/projectile_view.h"

namespace Core::Enemies {

/// What a ranged enemy shoots or throws. It stops at its first hit, from which the hero works out his own damage.
class EnemyArrowView : public Shooting::ProjectileView {
 public:
  std::vector<Engine::Ref<Engine::Object>> HittedThroughGOs;

  /// False for an object that it has already hit, and once it has stuck.
  bool CanHit(const Engine::Object& go) const;
  void AddHitThrowObject(Engine::Object& go) { HittedThroughGOs.emplace_back(&go); }
};

}  // namespace Core::Enemies
