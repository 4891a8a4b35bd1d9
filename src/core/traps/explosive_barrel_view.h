/*
 * A barrel that goes off once, on an arrow or on any other hit, with a blast set up from its
 * config.
 */
#pragma once

#include "core/traps/base_trap_view.h"
#include "core/traps/interfaces.h"
#include "core/traps/trap_damage.h"

namespace Core::Traps {

/// Blows up when anything hits it.
class ExplosiveBarrelView : public BaseTrapView, public ITrapWithEffect, public IExplosiveTrap {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  // The damage and force of the hit are ignored, so even the weakest one is enough.
  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Explode(); }
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  Effects::EffectType EffectType() const override { return Effects::EffectType::ExplosiveBarrelExplosion; }
  void SetEffect(Engine::Template<> effectTemplate) override { _explodeParticlesTemplate = effectTemplate; }

 private:
  void Explode();

  Engine::Ref<Engine::Collider> _barrelCollider;
  Engine::Template<> _explodeParticlesTemplate;
  Blast _blast;
  float _changeScaleDuration = 0.3f;
  // Never goes back to false, so later hits do nothing while the barrel shrinks.
  bool _isStopped = false;
};

}  // namespace Core::Traps
