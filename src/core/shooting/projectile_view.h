#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"

namespace Core::Effects {
struct EffectsConfig;
}

namespace Core::Shooting {

struct ShootingConfig;

/// What the arrows of both sides have in common. One flies nose first and sticks in the first solid thing that it
/// meets, or in whatever calls `ProcessHit`. A flight that leaves the field or lasts too long ends with the arrow
/// hidden and no hit, so a turn can always wait for `Fling` to go out.
class ProjectileView : public Engine::Component {
 public:
  /// It has stuck, and now hangs under that object.
  Engine::Event<ProjectileView&, Engine::Object&> OnHit;

  Engine::Ref<Engine::Rigidbody> Rigidbody;
  Engine::Ref<Engine::Object> Direction;  // the aim marker; optional
  Engine::Ref<Engine::TrailRenderer> TrailRenderer;

  bool Fling = false;
  /// Targets ignore the arrow from then on.
  bool IsLastHitDone = false;
  int Damage = 0;
  float CritChance = 0;
  float CritDamageMultiplier = 0;

  void Read(Engine::AssetReader& in) override;
  void Update(float deltaTime) override;
  void OnCollisionEnter(Engine::Collider& other) override;

  void SetDamage(int damage) { Damage = damage; }
  void SetCrit(float critChance, float critDamageMultiplier);
  /// The damage of a critical hit, or of one to the head.
  int CritDamage() const;
  void SetTrail(const Effects::EffectsConfig& effectsConfig);
  void SetActiveColliders(bool value);

  /// Frees the body, gives it its velocity and starts the flight.
  void Shoot(Engine::Vec2 velocity);
  void Deactivate();
  /// Sticks under the collider, or with none beside `go`, just behind `sortingOrder`.
  virtual void ProcessHit(Engine::Collider* collider, Engine::Object& go, int sortingOrder);

  bool IsInGround() const;
  /// For a handler of `OnHit`: tilts an arrow that lies too flat further into the ground, and makes it quiver.
  void Settle(const ShootingConfig& shootingConfig, float powerShare = 1);

 protected:
  /// Ends the flight with nothing left to see.
  void Vanish();

 private:
  void TiltIntoGround(float minAngle);
  void ShakeArrow(const ShootingConfig& shootingConfig, float powerShare);

  std::vector<Engine::Ref<Engine::Collider>> _colliders;
  Engine::Ref<Engine::Renderer> _renderer;
  Engine::Vec2 _launchPoint{0};
  float _flightTime = 0;
};

}  // namespace Core::Shooting
