#pragma once

#include <vector>

#include "core/characters/hit_data.h"
#include "core/shooting/hittable.h"
#include "engine/assets/template.h"
#include "engine/render/renderer.h"

namespace Core::Enemies {

/// An enemy's body. It turns the hero's arrows that enter its bones into hits, and reports those of explosions too.
class EnemyPhysicView : public Engine::Component, public Shooting::IHittable {
 public:
  std::vector<Engine::Ref<Characters::CharacterBoneView>> Bones;
  Engine::Ref<Engine::Rigidbody> Rigidbody;
  Engine::Ref<Engine::Collider> BaseCollider;  // what it stands on; no arrow meets it

  /// With the force that the hit carries.
  Engine::Event<const Characters::HitData&, Engine::Vec2> OnTakeHit;

  void Read(Engine::AssetReader& in) override;
  void OnCreate() override;

  Engine::Object& Transform() const override { return Owner(); }
  void TakeHit(const Characters::HitData& hitData, Engine::Vec2 hitForceVector) override {
    OnTakeHit.Raise(hitData, hitForceVector);
  }

  void SetBloodEffect(Engine::Template<> effectTemplate) { _bloodEffectTemplate = effectTemplate; }
  /// A corpse lets arrows pass.
  void SetIsDead(bool value) { _isDead = value; }
  /// Only a trigger takes a hit from an arrow.
  void SetBonesTrigger(bool value);

 private:
  void ProcessTriggerEnter(Characters::CharacterBoneView& bone, Engine::Collider& other);

  Engine::Ref<Engine::Renderer> _renderer;
  Engine::Template<> _bloodEffectTemplate;
  bool _isDead = false;
};

}  // namespace Core::Enemies
