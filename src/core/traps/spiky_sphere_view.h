#pragma once

#include <vector>

#include "core/traps/physic_trap_view.h"
#include "core/traps/trap_damage.h"

namespace Core::Traps {

class RopeView;

/// Falls from its rope, and from where it lands rolls to the right through every enemy in its way.
class SpikySphereView : public PhysicTrapView {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnCollisionEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Drop(); }
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  bool IsInAction() const override { return !_rope && !_stopped; }

  void Drop();

 private:
  void Roll();
  void Stop();
  /// The circle that it rolls on, which is its first collider.
  const Engine::CircleCollider* Rim() const;

  Engine::Ref<RopeView> _rope;
  std::vector<Engine::Ref<Engine::Collider>> _colliders;
  Ram _ram;
  float _speed = 100;
  float _rotationSpeed = 30;
  float _liveTime = 5;
  bool _grounded = false;
  bool _stopped = false;
};

}  // namespace Core::Traps
