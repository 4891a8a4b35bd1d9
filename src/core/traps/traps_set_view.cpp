/*
 * Passes what is done to a set on to its members, and turns their events into the set's own.
 * Damage, config and sorting order go down through PartsOf, which skips destroyed members.
 * Activations and trap events come up through the handlers that OnCreate adds.
 */
#include "core/traps/traps_set_view.h"

namespace Core::Traps {

ENGINE_COMPONENT(TrapsSetView);

void TrapsSetView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  in.Required("_traps", Traps);
}

void TrapsSetView::OnCreate() {
  for (const auto& trap : Traps) {
    trap->OnTrapActivate.Add(this, &TrapsSetView::Activate);
    trap->OnTrapEvent.Add(this, &TrapsSetView::RelayEvent);
  }
}

void TrapsSetView::SetDamage(int value) {
  BaseTrapView::SetDamage(value);
  for (BaseTrapView* trap : PartsOf(*this)) trap->SetDamage(value);
}

void TrapsSetView::ApplySpecificConfig(const TrapConfig& trapConfig) {
  for (BaseTrapView* trap : PartsOf(*this)) trap->ApplySpecificConfig(trapConfig);
}

void TrapsSetView::SetSortingOrder(int order) {
  // Each surviving member takes the next number: an order of 5 gives three members 5, 6 and 7.
  for (BaseTrapView* trap : PartsOf(*this)) trap->SetSortingOrder(order++);
}

void TrapsSetView::Activate() {
  if (_isStopped) return;
  // Set before the event, so that another member or a further hit cannot activate the set again.
  _isStopped = true;
  OnTrapActivate.Raise(*this);
}

std::vector<BaseTrapView*> PartsOf(BaseTrapView& trap) {
  const auto* set = dynamic_cast<const TrapsSetView*>(&trap);
  if (!set) return {&trap};

  std::vector<BaseTrapView*> parts;
  for (BaseTrapView* member : set->Traps) {
    if (member) parts.push_back(member);
  }
  return parts;
}

}  // namespace Core::Traps
