#pragma once

#include <string>

#include "core/traps/base_trap_view.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Core::Traps {

class BoarView;

/// Takes the hits for the boar inside it, and lets it out at the first.
class CageView : public BaseTrapView {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void TakeHit(const Characters::HitData&, Engine::Vec2) override { Open(); }

 private:
  void Open();

  Engine::Ref<BoarView> _cagedBoar;
  Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
  Engine::Ref<Engine::Collider> _collider;
  std::string _openAnimationName;
};

}  // namespace Core::Traps
