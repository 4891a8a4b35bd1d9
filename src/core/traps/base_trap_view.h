#pragma once

#include <span>
#include <string_view>

#include "core/shooting/hittable.h"
#include "core/traps/configs.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Core::Shooting {
class ArrowView;
}

namespace Core::Traps {

enum class TrapEventType { None, Explosion };

/// Something on the field that an arrow or an explosion sets off.
class BaseTrapView : public Engine::Component, public Shooting::IHittable {
 public:
  Engine::Event<BaseTrapView&> OnTrapActivate;
  Engine::Event<BaseTrapView&, TrapEventType> OnTrapEvent;

  /// Only a trap that moves under physics has one.
  Engine::Ref<Engine::Rigidbody> Rigidbody;

  // Set by the spawner.
  Traps::TrapType TrapType = Traps::TrapType::None;
  int Level = 1;

  void Read(Engine::AssetReader& in) override;
  Engine::Object& Transform() const override { return Owner(); }

  /// What each target takes, or what a chest pays.
  int Damage() const { return _damage; }
  virtual void SetDamage(int value) { _damage = value; }
  /// A view reads only the config class of its own kind.
  virtual void ApplySpecificConfig(const TrapConfig&) {}
  virtual void SetSortingOrder(int order);

 protected:
  /// Out of the way of arrows, but still able to strike enemies.
  static constexpr std::string_view ActivatedLayer = "ActivatedTraps";
  /// Meets only the ground.
  static constexpr std::string_view StoppedLayer = "StoppedTraps";

  /// The hero's arrow that a collider is part of, if any.
  static Shooting::ArrowView* ArrowOf(const Engine::Collider& collider);
  /// The arrow sticks in this trap, or passes through it if it still may.
  void TryArrowHitTrough(Shooting::ArrowView& arrow);

  /// Puts this trap's object, and those of the colliders, on a layer.
  void SetLayer(std::string_view layer, std::span<const Engine::Ref<Engine::Collider>> colliders);
  void SetLayer(std::string_view layer, const Engine::Ref<Engine::Collider>& collider) {
    SetLayer(layer, {&collider, 1});
  }
  /// Shows an effect where the trap is, to outlast it.
  void ShowEffect(const Engine::Template<>& effectTemplate) const;
  void ShrinkAndDestroy(float duration);
  /// The same, but into the place of its picture, which may stand away from its object.
  void ShrinkIntoPictureAndDestroy(float duration);

 private:
  Engine::Ref<Engine::Renderer> _renderer;
  int _damage = 0;
};

}  // namespace Core::Traps
