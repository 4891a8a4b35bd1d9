/*
 * A closed cage turns its first hit, by an arrow or otherwise, into the release of its boar.
 */
#include "core/traps/cage_view.h"

#include "core/traps/boar_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(CageView);

void CageView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in("_cagedBoar", _cagedBoar);
  in("_skeletonAnimation", _skeletonAnimation);
  in("_collider", _collider);
  in.Required("_openAnimationName", _openAnimationName);
}

void CageView::OnTriggerEnter(Engine::Collider& other) {
  Shooting::ArrowView* arrow = ArrowOf(other);
  if (!arrow || !_cagedBoar) return;
  TryArrowHitTrough(*arrow);
  Open();
}

void CageView::Open() {
  if (!_cagedBoar) return;
  OnTrapActivate.Raise(*this);
  _cagedBoar->Release();
  // The empty reference is what marks the cage as open: later hits then neither raise the event
  // nor release the boar again.
  _cagedBoar = nullptr;
  _skeletonAnimation->SetAnimation(_openAnimationName, false);
  SetLayer(ActivatedLayer, _collider);
}

}  // namespace Core::Traps
