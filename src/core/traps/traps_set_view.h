#pragma once

#include <vector>

#include "core/traps/base_trap_view.h"

namespace Core::Traps {

/// Makes several traps one to the trap system: it activates once, with its first member. It sets none of them off.
class TrapsSetView : public BaseTrapView {
 public:
  /// From back to front.
  std::vector<Engine::Ref<BaseTrapView>> Traps;

  void Read(Engine::AssetReader& in) override;
  void OnCreate() override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Activate(); }
  void SetDamage(int value) override;
  void ApplySpecificConfig(const TrapConfig& trapConfig) override;
  void SetSortingOrder(int order) override;

 private:
  void Activate();
  void RelayEvent(BaseTrapView&, TrapEventType type) { OnTrapEvent.Raise(*this, type); }

  bool _isStopped = false;
};

/// The members of a set that still exist, or else the trap itself.
std::vector<BaseTrapView*> PartsOf(BaseTrapView& trap);

}  // namespace Core::Traps
