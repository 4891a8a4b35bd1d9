#pragma once

#include <string>

#include "core/traps/physic_trap_view.h"
#include "core/traps/trap_damage.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Core::Traps {

class CageView;

/// Out of its cage it charges to the right, through every enemy in its way. Nothing can hurt or turn it.
class BoarView : public PhysicTrapView {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override {}
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  bool IsInAction() const override { return !_cage && !_stopped; }
  bool NeedFixedUpdatedToCameraFollow() const override { return false; }

  void Release();

 private:
  void Stop();

  Engine::Ref<CageView> _cage;
  Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
  Engine::Ref<Engine::Collider> _collider;
  std::string _idleAnimationName;
  std::string _runAnimationName;
  Ram _ram;
  float _speed = 100;
  float _liveTime = 5;
  bool _stopped = false;
};

}  // namespace Core::Traps
