#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

/// Questions to the physics world. They see triggers too, and objects where they are now.
namespace Engine::Physics {

struct RayHit {
  Ref<Engine::Collider> Collider;
  Vec2 Point{0};
};

Vec2 Gravity();
/// Outside the fixed steps, bodies are shown at this share of their way through the last one.
float StepShare();

/// Everything that a ray meets, nearest first; with a layer, only what is on it. A ray that starts
/// inside a collider meets it there.
std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer = {});
/// Everything that overlaps the circle; `skipsProjectiles` leaves out what flies on a projectile's body.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, bool skipsProjectiles = false);

}  // namespace Engine::Physics
