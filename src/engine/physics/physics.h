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

/// Everything that a ray meets, nearest first; with a layer, only what is on it.
std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer = {});
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius);

}  // namespace Engine::Physics
