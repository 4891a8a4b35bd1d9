/*
 * Looses a basket from its balloon and makes it strike. An arrow or a call to Activate does both
 * at once, in the air; a popped balloon only detaches it, and it strikes at its first collision.
 * What the strike does is left to HitGround, which for the explosive basket is a blast.
 */
#include "core/traps/basket_view.h"

#include "core/traps/balloon_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(ExplosiveBasketView);

void BasketView::Read(Engine::AssetReader& in) {
  PhysicTrapView::Read(in);
  in("_balloon", Balloon);
  in.Required("_colliders", Colliders);
}

void BasketView::OnTriggerEnter(Engine::Collider& other) {
  Shooting::ArrowView* arrow = ArrowOf(other);
  if (!arrow || Stopped || Grounded) return;
  TryArrowHitTrough(*arrow);
  Activate();
}

void BasketView::OnCollisionEnter(Engine::Collider&) {
  if (Stopped || Grounded) return;
  Grounded = true;
  Strike();
}

void BasketView::Activate() {
  if (Stopped) return;
  // Does nothing if the basket is already falling; the strike still follows.
  Detach();
  Strike();
}

void BasketView::Detach() {
  if (Stopped || !Balloon) return;
  SetLayer(ActivatedLayer, Colliders);
  OnTrapActivate.Raise(*this);
  Balloon->FlyAway();
  // The empty reference marks the basket as loose, so a later Detach returns early and the
  // activation is raised once.
  Balloon = nullptr;
  Rigidbody->SetKinematic(false);
}

void BasketView::Strike() {
  HitGround();
  EndMove();
}

void ExplosiveBasketView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const ExplosiveBasketBalloonTrapConfig*>(&trapConfig);
  // A config of another kind leaves the values as they are.
  if (!config) return;
  _blast.Apply(*config);
  _changeScaleDuration = config->BacketChangeScaleDuration;
}

void ExplosiveBasketView::HitGround() {
  Stopped = true;  // first, since it is within its own blast
  ShowEffect(_explosionParticlesTemplate);
  _blast.HitAround(Owner().Position(), Damage());
  OnTrapEvent.Raise(*this, TrapEventType::Explosion);

  SetLayer(StoppedLayer, Colliders);
  // Ends its contacts while the basket is still shrinking.
  for (const auto& collider : Colliders) collider->SetEnabled(false);
  ShrinkAndDestroy(_changeScaleDuration);
}

}  // namespace Core::Traps
