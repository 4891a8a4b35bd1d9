#include "core/traps/coin_chest_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(CoinChestView);

void CoinChestView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in("_collider", _collider);
  in("_changeScaleDuration", _changeScaleDuration);
}

void CoinChestView::OnTriggerEnter(Engine::Collider& other) {
  Shooting::ArrowView* arrow = ArrowOf(other);
  if (!arrow || _isStopped) return;
  TryArrowHitTrough(*arrow);
  Open();
}

void CoinChestView::Open() {
  if (_isStopped) return;
  _isStopped = true;

  OnTrapActivate.Raise(*this);
  _collider->SetEnabled(false);
  ShrinkIntoPictureAndDestroy(_changeScaleDuration);  // its object stands high, for the gems to burst out over the lid
}

}  // namespace Core::Traps
