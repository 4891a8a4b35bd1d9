/*
 * The first hit sets the barrel off: it shows its effect, raises its events, hurts what is around
 * it and shrinks away, all started from `Explode`.
 */
#include "core/traps/explosive_barrel_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(ExplosiveBarrelView);

void ExplosiveBarrelView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in("_barrelCollider", _barrelCollider);
}

void ExplosiveBarrelView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const ExplosiveBarrelTrapConfig*>(&trapConfig);
  if (!config) return;
  _blast.Apply(*config);
  _changeScaleDuration = config->ChangeScaleDuration;
}

void ExplosiveBarrelView::OnTriggerEnter(Engine::Collider& other) {
  Shooting::ArrowView* arrow = ArrowOf(other);
  if (!arrow || _isStopped) return;
  TryArrowHitTrough(*arrow);
  Explode();
}

void ExplosiveBarrelView::Explode() {
  if (_isStopped) return;
  // Set before the blast, because the blast makes other traps go off before it returns, and one of
  // those may hit this barrel again.
  _isStopped = true;

  ShowEffect(_explodeParticlesTemplate);
  OnTrapActivate.Raise(*this);
  OnTrapEvent.Raise(*this, TrapEventType::Explosion);
  _blast.HitAround(Owner().Position(), Damage());

  _barrelCollider->SetEnabled(false);
  ShrinkAndDestroy(_changeScaleDuration);
}

}  // namespace Core::Traps
