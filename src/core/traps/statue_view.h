#pragma once

#include "core/traps/physic_trap_view.h"
#include "core/traps/trap_damage.h"

namespace Core::Enemies {
class EnemyPhysicView;
}

namespace Core::Traps {

/// Topples away from whatever hits it. Until it lies still it strikes every enemy that touches it, standing too.
class StatueView : public PhysicTrapView {
 public:
  /// With the body of the enemy that it struck.
  Engine::Event<Enemies::EnemyPhysicView&> OnStatueFall;

  void Read(Engine::AssetReader& in) override;
  void Start() override { Rigidbody->SetCenterOfMass(_centerOfMass); }
  void OnTriggerEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2 hitForceVector) override {
    Push(Engine::Normalized(hitForceVector));
  }
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  bool IsInAction() const override { return _pushed && !_isMinDurationComplete; }

 private:
  void PhysicTrapEndMove() override;
  void Push(Engine::Vec2 direction);

  Engine::Ref<Engine::Collider> _collider;
  Ram _ram;
  float _angularDrag = 3;
  Engine::Vec2 _centerOfMass{0, 1};
  float _minStatueDuration = 2;  // it starts to fall so slowly that it would seem to be at rest
  float _pushForceMultiplier = 200;
  float _minPushForceX = 300;
  Engine::Vec2 _forceApplyPosition{0, 2};

  bool _pushed = false;
  bool _stopped = false;
  bool _isMinDurationComplete = false;
};

}  // namespace Core::Traps
