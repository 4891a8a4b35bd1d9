/*
 * Answers ray and circle queries by going through all colliders in the world. Upright bounds rule
 * out most of the work cheaply before the exact shapes are tested, and both come from the
 * colliders' current poses.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace Engine::Physics {
namespace {

/// A corner of the shape that lies in the circle makes them overlap, and spares the exact test: a blast takes in most
/// of the bones that it reaches.
bool HasCornerWithin(const Shape& shape, Vec2 center, float radius) {
  // A shape's radius rounds it out around its points, so the two radii add up: 2 and 0.5 reach a
  // point 2.5 away.
  const float reach = radius + shape.Radius;
  return std::ranges::any_of(shape.Points, [&](Vec2 point) {
    const Vec2 away = point - center;
    return glm::dot(away, away) <= reach * reach;
  });
}

}  // namespace

Vec2 Gravity() { return PhysicsWorld::Get().Config().Gravity; }

float StepShare() { return PhysicsWorld::Get().StepShare(); }

std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer) {
  PhysicsWorld& world = PhysicsWorld::Get();
  const std::optional<int> onlyLayer = world.Config().FindLayer(layer);
  // The length of `direction` does not matter; a zero direction shrinks the ray to its origin.
  const Vec2 end = origin + Normalized(direction) * distance;
  const Rect reach{glm::min(origin, end), glm::max(origin, end)};

  std::vector<RayHit> hits;
  for (const ColliderEntry& entry : world.Colliders()) {
    // An unknown layer name leaves `onlyLayer` empty, which equals no entry's layer, so the ray
    // finds nothing.
    if ((!layer.empty() && entry.Layer != onlyLayer) || !Touch(reach, entry.Collider->Bounds())) continue;
    if (const auto share = entry.Collider->WorldShape().Raycast(origin, end)) {
      // A share of 0.25 on a ray from (0, 0) to (8, 0) puts the hit at (2, 0).
      hits.push_back({entry.Collider, Lerp(origin, end, *share)});
    }
  }
  // Hits at the same distance keep the order of the world's colliders.
  std::ranges::stable_sort(hits, {}, [&](const RayHit& hit) { return glm::distance(origin, hit.Point); });
  return hits;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, bool skipsProjectiles) {
  const Shape circle{{center}, radius};
  const Rect reach = circle.Bounds();

  std::vector<Ref<Collider>> found;
  for (const ColliderEntry& entry : PhysicsWorld::Get().Colliders()) {
    if ((skipsProjectiles && entry.IsOnProjectile) || !Touch(reach, entry.Collider->Bounds())) continue;
    if (const Shape& shape = entry.Collider->WorldShape();
        HasCornerWithin(shape, center, radius) || circle.Overlaps(shape)) {
      found.emplace_back(entry.Collider);
    }
  }
  return found;
}

}  // namespace Engine::Physics
