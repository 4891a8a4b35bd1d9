/*
 * Runs an arrow's flight from launch to its end, for both sides. `Shoot` frees the body and raises
 * `Fling`. From then on a collision or a direct call of `ProcessHit` makes the arrow stick, while
 * `Update` hides one that has gone too far. Both ends pass through `Deactivate`, so `Fling` goes
 * out and `IsLastHitDone` is set either way.
 */
#include "core/shooting/projectile_view.h"

#include "common/utils/saturate.h"
#include "core/effects/configs.h"
#include "core/players/player_view.h"
#include "core/shooting/configs.h"
#include "core/terrains/terrain_view.h"
#include "engine/tween/tween.h"

namespace Core::Shooting {
namespace {

// The terrain catches every arrow long before any of these. They are for the one that it does not.
constexpr float MaxFlightTime = 15;
// Counted to both sides of the launch point. The drop below counts only downwards, so height alone
// never ends a flight.
constexpr float MaxFlightDistanceX = 150;
constexpr float MaxFlightDrop = 40;

}  // namespace

void ProjectileView::Read(Engine::AssetReader& in) {
  in("_rigidbody", Rigidbody);
  in.Optional("_direction", Direction);
  in("_trailRenderer", TrailRenderer);
  in("_colliders", _colliders);
  in("_renderer", _renderer);
}

void ProjectileView::Update(float deltaTime) {
  if (!Fling) return;
  _flightTime += deltaTime;
  const Engine::Vec2 flown = Owner().Position() - _launchPoint;
  if (_flightTime > MaxFlightTime || std::abs(flown.x) > MaxFlightDistanceX || flown.y < -MaxFlightDrop) Vanish();
}

void ProjectileView::OnCollisionEnter(Engine::Collider& other) {
  // One physics step can report several contacts, and only the first may stick the arrow.
  if (!Fling) return;
  const auto* renderer = other.Owner().GetInParents<Engine::Renderer>();
  // Without a renderer the order falls back to 1, which puts the arrow at 0.
  ProcessHit(&other, other.Owner(), renderer ? renderer->SortingOrder : 1);
}

void ProjectileView::SetCrit(float critChance, float critDamageMultiplier) {
  CritChance = critChance;
  CritDamageMultiplier = critDamageMultiplier;
}

int ProjectileView::CritDamage() const { return Common::ScaleInt(Damage, CritDamageMultiplier); }

void ProjectileView::SetTrail(const Effects::EffectsConfig& effectsConfig) {
  effectsConfig.ApplyArrowTrail(*TrailRenderer);
}

void ProjectileView::SetActiveColliders(bool value) {
  for (const auto& collider : _colliders) collider->SetEnabled(value);
}

void ProjectileView::Shoot(Engine::Vec2 velocity) {
  Rigidbody->SetKinematic(false);
  Rigidbody->SetVelocity(velocity);
  Fling = true;
  TrailRenderer->Emitting = true;
  SetActiveColliders(true);
  // The flight limits are measured from here, so the arrow must be in its place before it is shot.
  _launchPoint = Owner().Position();
}

void ProjectileView::Deactivate() {
  Rigidbody->SetVelocity({0, 0});
  Rigidbody->SetAngularVelocity(0);
  Rigidbody->SetKinematic(true);
  Fling = false;
  TrailRenderer->Emitting = false;
  SetActiveColliders(false);
}

void ProjectileView::ProcessHit(Engine::Collider* collider, Engine::Object& go, int sortingOrder) {
  // With no collider the arrow hangs beside `go`, or under `go` itself if that has no parent.
  Engine::Object& holder = collider ? collider->Owner() : *(go.Parent() ? go.Parent() : &go);
  Owner().SetParent(&holder);
  _renderer->SortingOrder = sortingOrder - 1;
  IsLastHitDone = true;
  Deactivate();
  // Raised last: handlers ask `IsInGround`, which climbs from the new parent, and they must find
  // the arrow already at rest.
  OnHit.Raise(*this, holder);
}

void ProjectileView::Vanish() {
  IsLastHitDone = true;
  Deactivate();
  // Hidden and not destroyed, so whoever still holds the arrow can read that its flight is over.
  Owner().SetActive(false);
}

bool ProjectileView::IsInGround() const {
  // The hero hangs under the terrain too, at its hero point, and only his tower is as hard as the ground.
  const auto* hero = Owner().GetInParents<Players::PlayerView>();
  return Owner().GetInParents<Terrains::TerrainView>() && (!hero || hero->IsOnTower(Owner()));
}

void ProjectileView::Settle(const ShootingConfig& shootingConfig, float powerShare) {
  // The tilt comes first because the quiver takes its target angle from the rotation that it
  // finds.
  if (IsInGround()) TiltIntoGround(shootingConfig.ArrowInGroundMinAngle);
  ShakeArrow(shootingConfig, powerShare);
}

void ProjectileView::ShakeArrow(const ShootingConfig& shootingConfig, float powerShare) {
  const float angle = Owner().LocalRotation() + powerShare * shootingConfig.ArrowHitAnimationMaxAngle;
  Engine::TweenLocalRotation(Owner(), angle, shootingConfig.ArrowHitAnimationDuration)
      .SetEase(shootingConfig.ArrowHitAnimationCurve);
}

void ProjectileView::TiltIntoGround(float minAngle) {
  const float angle = Engine::WrapAngle(Owner().LocalRotation());
  // Just under 360 the arrow points right and slightly down, and around 180 it points left. With a
  // minimum of 45, an angle of 330 becomes 285 and 200 becomes 245, both steeper. An angle of 300
  // is steep enough and stays.
  if (angle > 360 - minAngle) {
    Owner().SetLocalRotation(angle - minAngle);
  } else if (std::abs(angle - 180) < minAngle) {
    Owner().SetLocalRotation(angle + minAngle);
  }
}

}  // namespace Core::Shooting
