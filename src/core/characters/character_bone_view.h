#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace Core::Characters {

enum class CharacterBoneType { None, Head, Arm, Leg, Torso };

/// One hit zone of a character. An arrow that sticks in the character hangs under it.
class CharacterBoneView : public Engine::Component {
 public:
  CharacterBoneType BoneType = CharacterBoneType::None;
  Engine::Ref<Engine::Collider> Collider;

  /// With this bone, and the collider that has entered it.
  Engine::Event<CharacterBoneView&, Engine::Collider&> OnBoneTouched;

  void Read(Engine::AssetReader& in) override;
  void OnTriggerEnter(Engine::Collider& other) override { OnBoneTouched.Raise(*this, other); }
};

}  // namespace Core::Characters
