#pragma once

#include <vector>

#include "core/traps/interfaces.h"
#include "core/traps/physic_trap_view.h"
#include "core/traps/trap_damage.h"

namespace Core::Traps {

class BalloonView;

/// A load under a balloon. It goes off where it lands, or where it hangs if it is hit itself.
class BasketView : public PhysicTrapView {
 public:
  Engine::Ref<BalloonView> Balloon;
  std::vector<Engine::Ref<Engine::Collider>> Colliders;
  bool Grounded = false;  // it has struck something
  bool Stopped = false;   // it has gone off

  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnCollisionEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Activate(); }
  bool IsInAction() const override { return !Balloon && !Stopped; }

  /// Lets go of the balloon, and falls.
  void Detach();

 protected:
  virtual void HitGround() = 0;

 private:
  void Activate();
  void Strike();
};

class ExplosiveBasketView : public BasketView, public ITrapWithEffect, public IExplosiveTrap {
 public:
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  Effects::EffectType EffectType() const override { return Effects::EffectType::ExplosiveBasketExplosion; }
  void SetEffect(Engine::Template<> effectTemplate) override { _explosionParticlesTemplate = effectTemplate; }

 private:
  void HitGround() override;

  Engine::Template<> _explosionParticlesTemplate;
  Blast _blast;
  float _changeScaleDuration = 0.3f;
};

}  // namespace Core::Traps
