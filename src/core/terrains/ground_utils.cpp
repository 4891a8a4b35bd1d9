#include "core/terrains/ground_utils.h"

#include "engine/physics/physics.h"

namespace Core::Terrains::GroundUtils {

using Engine::Vec2;

Vec2 GetPositionOnGround(Vec2 position) {
  const Vec2 start = position + Vec2(0, GroundRaycastDistance * GroundUpPositionPercent);
  const auto hits = Engine::Physics::Raycast(start, {0, -1}, GroundRaycastDistance, "Ground");
  return hits.empty() ? start : Vec2(position.x, hits.front().Point.y);
}

void ClampToGround(Engine::Object& object, float deltaPositionY) {
  object.SetPosition(GetPositionOnGround(object.Position()) + Vec2(0, deltaPositionY));
}

}  // namespace Core::Terrains::GroundUtils
