/*
 * Once the cage lets the boar go, a tween carries it to the right along the ground, and it strikes
 * the enemies it touches. `Release` starts the run and `Stop` ends it. Between the two
 * `IsInAction` holds, which allows the strikes and keeps the base class from reporting the trap as
 * ended.
 */
#include "core/traps/boar_view.h"

#include "core/terrains/ground_utils.h"
#include "core/traps/cage_view.h"
#include "engine/tween/tween.h"

namespace Core::Traps {

ENGINE_COMPONENT(BoarView);

void BoarView::Read(Engine::AssetReader& in) {
  PhysicTrapView::Read(in);
  in("_cage", _cage);
  in("_skeletonAnimation", _skeletonAnimation);
  in("_collider", _collider);
  in.Required("_idleAnimationName", _idleAnimationName);
  in.Required("_runAnimationName", _runAnimationName);
}

void BoarView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const CagedBoarTrapConfig*>(&trapConfig);
  if (!config) return;
  _speed = config->Speed;
  _liveTime = config->LiveTime;
  _ram.SetForce(config->HitForceVector);
}

void BoarView::OnTriggerEnter(Engine::Collider& other) {
  if (IsInAction()) _ram.TryStrike(other, Damage());
}

void BoarView::Release() {
  if (_stopped) return;
  SetLayer(ActivatedLayer, _collider);
  OnTrapActivate.Raise(*this);
  _cage = nullptr;
  // Kinematic for the run, or physics would pull against the tween that sets the position.
  Rigidbody->SetKinematic(true);

  // At the config's default speed of 12 and time of 5 this covers 60 units.
  Engine::TweenPositionX(Owner(), Owner().Position().x + _liveTime * _speed, _liveTime)
      .SetEase(Engine::Ease::Linear)
      .OnUpdate(Terrains::GroundUtils::GroundFollower(Owner(), 0))
      .OnComplete([this] { Stop(); });
  _skeletonAnimation->SetAnimation(_runAnimationName, true);
}

void BoarView::Stop() {
  _stopped = true;
  Rigidbody->SetKinematic(false);
  _skeletonAnimation->SetAnimation(_idleAnimationName, true);
  SetLayer(StoppedLayer, _collider);
}

}  // namespace Core::Traps
