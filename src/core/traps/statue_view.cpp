/*
 * The statue stands until a hit pushes it over, and physics does the rest. `Push` starts the fall
 * and a timer, and while the timer runs `IsInAction` holds. After that the base class waits for
 * the body to slow down and calls `PhysicTrapEndMove`, which ends the strikes.
 */
#include "core/traps/statue_view.h"

#include "core/enemies/enemy_view.h"
#include "core/shooting/arrow_view.h"
#include "engine/tween/tween.h"

namespace Core::Traps {

ENGINE_COMPONENT(StatueView);

void StatueView::Read(Engine::AssetReader& in) {
  PhysicTrapView::Read(in);
  in("_collider", _collider);
}

void StatueView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const StatueTrapConfig*>(&trapConfig);
  if (!config) return;
  _angularDrag = config->AngularDrag;
  _centerOfMass = config->CenterOfMass;
  _ram.SetForce(config->HitForceVector);
  _minStatueDuration = config->MinStatueDuration;
  _pushForceMultiplier = config->PushForceMultiplier;
  _minPushForceX = config->MinPushForceX;
  _forceApplyPosition = config->ForceApplyPosition;
}

void StatueView::OnTriggerEnter(Engine::Collider& other) {
  if (_stopped) return;
  if (Shooting::ArrowView* arrow = ArrowOf(other); arrow && !_pushed) {
    TryArrowHitTrough(*arrow);
    Push(arrow->Owner().Right());
  } else if (Enemies::EnemyView* enemy = _ram.TryStrike(other, Damage())) {
    OnStatueFall.Raise(*enemy->EnemyPhysicView);
  }
}

void StatueView::Push(Engine::Vec2 direction) {
  if (_pushed) return;
  OnTrapActivate.Raise(*this);
  _pushed = true;
  SetLayer(ActivatedLayer, _collider);

  // Even an arrow from straight above has to knock it over.
  Engine::Vec2 force = direction * _pushForceMultiplier;
  // With the default values an arrow straight down gives (0, -200), which becomes (300, -200).
  force.x = force.x < 0 ? -_minPushForceX : std::max(force.x, _minPushForceX);
  // Freed before the push, since a force does not move a kinematic body.
  Rigidbody->SetKinematic(false);
  Rigidbody->AddForceAtPosition(force, Owner().Position() + _forceApplyPosition);
  Rigidbody->SetAngularDrag(_angularDrag);

  Engine::Sequence(*this).AppendInterval(_minStatueDuration).AppendCallback([this] { _isMinDurationComplete = true; });
}

void StatueView::PhysicTrapEndMove() {
  // The base class calls this in every frame at rest, before the push too, when the statue must
  // stay able to strike.
  if (!_pushed || _stopped) return;
  _stopped = true;
  SetLayer(StoppedLayer, _collider);
}

}  // namespace Core::Traps
