/*
 * The sphere hangs, falls, rolls and stops, in that order. `Drop` hands it to physics, the first
 * collision starts `Roll`, and a tween then carries it until `Stop` gives it back to physics.
 * `_rope`, `_grounded` and `_stopped` record how far it has come, and each step checks them so as
 * not to run twice.
 */
#include "core/traps/spiky_sphere_view.h"

#include "core/terrains/ground_utils.h"
#include "core/traps/rope_view.h"
#include "engine/tween/tween.h"

namespace Core::Traps {

ENGINE_COMPONENT(SpikySphereView);

void SpikySphereView::Read(Engine::AssetReader& in) {
  PhysicTrapView::Read(in);
  in("_rope", _rope);
  in("_colliders", _colliders);
  // `Roll` takes its height from the rim without a test for null.
  if (!Rim()) in.Fail("_colliders", "the first must be a circle");
}

void SpikySphereView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const RopedSpikySphereTrapConfig*>(&trapConfig);
  if (!config) return;
  _speed = config->Speed;
  _rotationSpeed = config->RotationSpeed;
  _liveTime = config->LiveTime;
  _ram.SetForce(config->HitForceVector);
}

void SpikySphereView::OnTriggerEnter(Engine::Collider& other) {
  if (_stopped) return;
  // Until it lands, an arrow counts as a hit on the trap; `Drop` ignores it if the sphere is
  // already falling.
  if (Shooting::ArrowView* arrow = ArrowOf(other); arrow && !_grounded) {
    TryArrowHitTrough(*arrow);
    Drop();
  } else {
    _ram.TryStrike(other, Damage());
  }
}

void SpikySphereView::OnCollisionEnter(Engine::Collider&) {
  if (_stopped || _grounded) return;
  _grounded = true;
  Roll();
}

void SpikySphereView::Drop() {
  if (_stopped || !_rope) return;
  SetLayer(ActivatedLayer, _colliders);
  OnTrapActivate.Raise(*this);
  // With the rope gone `IsInAction` is true, so the trap is not reported as ended even if it is
  // still slow.
  _rope = nullptr;
  Rigidbody->SetKinematic(false);
}

void SpikySphereView::Roll() {
  Rigidbody->SetKinematic(true);
  // The centre rides one radius above the ground: a radius of 0.5 at a scale of 2 gives 1 unit.
  const float height = Rim()->Radius() * Rim()->Owner().WorldScale().y;

  const Engine::Tween move = Engine::TweenPositionX(Owner(), Owner().Position().x + _liveTime * _speed, _liveTime)
                                 .OnUpdate(Terrains::GroundUtils::GroundFollower(Owner(), height));
  Engine::Sequence(*this)
      .Append(move)
      .Join(Engine::TweenLocalRotationBy(Owner(), _liveTime * _rotationSpeed, _liveTime))
      .AppendCallback([this] { Stop(); });
}

void SpikySphereView::Stop() {
  _stopped = true;
  Rigidbody->SetKinematic(false);
  SetLayer(StoppedLayer, _colliders);
}

const Engine::CircleCollider* SpikySphereView::Rim() const {
  return _colliders.empty() ? nullptr : dynamic_cast<const Engine::CircleCollider*>(_colliders.front().Get());
}

}  // namespace Core::Traps
