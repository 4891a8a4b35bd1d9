/*
 * Declares the balloon half of a pair that refer to each other. An arrow's trigger and a direct
 * hit both lead to Pop, while the basket calls FlyAway when it comes loose first.
 */
#pragma once

#include "core/traps/base_trap_view.h"
#include "core/traps/interfaces.h"

namespace Core::Traps {

class BasketView;

/// Holds a basket up until it is popped.
class BalloonView : public BaseTrapView, public ITrapWithEffect {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  // Where the hit lands and what it carries make no difference.
  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Pop(); }
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  Effects::EffectType EffectType() const override { return Effects::EffectType::BalloonPop; }
  void SetEffect(Engine::Template<> effectTemplate) override { _explosionParticlesTemplate = effectTemplate; }

  /// Its basket has come loose.
  void FlyAway();

 private:
  void Pop();

  // Pop clears it once the basket has been let go.
  Engine::Ref<BasketView> _basket;
  Engine::Ref<Engine::Collider> _collider;
  Engine::Template<> _explosionParticlesTemplate;
  // A distance added to the local height, so a balloon at 10 rises to 60.
  float _detachMoveY = 50;
  float _detachMoveDuration = 1;
  float _changeScaleDuration = 0.3f;
  // Once set, Pop and FlyAway both do nothing.
  bool _hitted = false;  // popped or flown away
};

}  // namespace Core::Traps
