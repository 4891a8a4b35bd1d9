#pragma once

#include "core/traps/base_trap_view.h"

namespace Core::Traps {

/// Hurts nobody: when it is hit, the trap system pays out its damage.
class CoinChestView : public BaseTrapView {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Open(); }

 private:
  void Open();

  Engine::Ref<Engine::Collider> _collider;
  float _changeScaleDuration = 0.4f;
  bool _isStopped = false;
};

}  // namespace Core::Traps
