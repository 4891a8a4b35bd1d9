/*
 * Finds the ground with a ray cast downward from above a point, and keeps objects standing on it.
 * All the public functions rest on FindGround and differ in what they do when it finds nothing.
 */
#include "core/terrains/ground_utils.h"

#include "engine/physics/physics.h"

namespace Core::Terrains::GroundUtils {

using Engine::Vec2;

namespace {

// With a probe of 100 and a share of 0.5, the ray starts 50 above the point and ends 50 below it.
Vec2 ProbeStart(Vec2 position) { return position + Vec2(0, GroundRaycastDistance * GroundUpPositionPercent); }

}  // namespace

std::optional<Vec2> FindGround(Vec2 position) {
  const Vec2 start = ProbeStart(position);
  const auto hits = Engine::Physics::Raycast(start, {0, -1}, GroundRaycastDistance, "Ground");
  // A hit at the very start is a collider that holds it.
  if (hits.empty() || hits.front().Point.y >= start.y) return std::nullopt;
  return Vec2(position.x, hits.front().Point.y);
}

Vec2 GetPositionOnGround(Vec2 position) { return FindGround(position).value_or(ProbeStart(position)); }

bool ClampToGround(Engine::Object& object, float deltaPositionY) {
  const std::optional<Vec2> ground = FindGround(object.Position());
  if (ground) object.SetPosition(*ground + Vec2(0, deltaPositionY));
  return ground.has_value();
}

std::function<void()> GroundFollower(Engine::Object& object, float deltaPositionY) {
  // The object is held by reference, so it must outlive the returned function.
  return [&object, deltaPositionY, lastX = object.Position().x]() mutable {
    if (ClampToGround(object, deltaPositionY)) {
      // Moves on only when ground was found, so it stays the last place to which the object can be
      // put back.
      lastX = object.Position().x;
    } else if (const Vec2 back(lastX, object.Position().y); FindGround(back)) {
      object.SetPosition(back);
    }
  };
}

}  // namespace Core::Terrains::GroundUtils
