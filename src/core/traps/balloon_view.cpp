/*
 * Ends a balloon's work in one of two ways, whichever comes first. Popping it raises the trap
 * event, lets the basket go and shrinks the balloon away; a basket that comes loose by itself
 * calls FlyAway, which only sends the balloon up.
 */
#include "core/traps/balloon_view.h"

#include "core/traps/basket_view.h"
#include "engine/tween/tween.h"

namespace Core::Traps {

ENGINE_COMPONENT(BalloonView);

void BalloonView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in("_basket", _basket);
  in("_collider", _collider);
}

void BalloonView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  const auto* config = dynamic_cast<const ExplosiveBasketBalloonTrapConfig*>(&trapConfig);
  if (!config) return;
  _detachMoveY = config->DetachMoveY;
  _detachMoveDuration = config->DetachMoveDuration;
  _changeScaleDuration = config->BalloonChangeScaleDuration;
}

void BalloonView::OnTriggerEnter(Engine::Collider& other) {
  Shooting::ArrowView* arrow = ArrowOf(other);
  if (!arrow || !_basket) return;
  TryArrowHitTrough(*arrow);
  Pop();
}

void BalloonView::Pop() {
  if (_hitted) return;
  ShowEffect(_explosionParticlesTemplate);
  OnTrapActivate.Raise(*this);
  // Must be set before Detach, which calls back into FlyAway. That call then returns at once;
  // otherwise the balloon would rise while it shrinks.
  _hitted = true;

  if (_basket) _basket->Detach();
  _basket = nullptr;
  SetLayer(ActivatedLayer, _collider);
  ShrinkAndDestroy(_changeScaleDuration);
}

void BalloonView::FlyAway() {
  if (_hitted) return;
  _hitted = true;
  SetLayer(ActivatedLayer, _collider);
  Engine::TweenLocalPositionY(Owner(), Owner().LocalPosition().y + _detachMoveY, _detachMoveDuration);
}

}  // namespace Core::Traps
