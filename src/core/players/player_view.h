#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Core::Characters {
class CharacterBoneView;
class CharacterPanel;
enum class CharacterBoneType;
struct HitData;
}  // namespace Core::Characters

namespace Core::Players {

/// The hero on his tower. It catches enemy arrows with its bones, and reports them and every blow as a hit.
class PlayerView : public Engine::Component {
 public:
  Engine::Event<const Characters::HitData&> OnTakeHit;

  Engine::Ref<Engine::Object> ArrowPoint;
  Engine::Ref<Characters::CharacterPanel> CharacterPanel;
  Engine::Ref<Engine::SkeletonAnimation> SkeletonAnimation;
  Engine::Ref<Engine::AimBone> AimingFollowerBone;
  Engine::Ref<Engine::Object> PlayerRoot;  // at his feet

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  void TakeHit(const Characters::HitData& hitData) { OnTakeHit.Raise(hitData); }
  /// Stretches the tower to that height, and stands the hero on it.
  void SetPlayerPositionY(float positionY);
  Characters::CharacterBoneView* GetBoneByType(Characters::CharacterBoneType type) const;
  /// Whether an object of the hero's is his tower or on it, which arrows strike as they strike the ground.
  bool IsOnTower(const Engine::Object& object) const;

 private:
  void CatchArrow(Characters::CharacterBoneView& bone, Engine::Collider& other);

  std::vector<Engine::Ref<Characters::CharacterBoneView>> _bones;
  Engine::Ref<Engine::Renderer> _renderer;
  Engine::Ref<Engine::Object> _towerTransform;
};

}  // namespace Core::Players
