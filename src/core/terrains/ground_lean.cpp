/*
 * Tilts an object once, when it is created, by finding the ground under both ends of its width and
 * pointing its right axis from the left point to the right one.
 */
#include "core/terrains/ground_lean.h"

#include "core/terrains/ground_utils.h"

namespace Core::Terrains {

ENGINE_COMPONENT(GroundLean);

void GroundLean::Read(Engine::AssetReader& in) {
  in("_width", _width);
  // At 0 both ends would be the same point and give no direction.
  if (_width <= 0) in.Fail("_width", "must be above 0");
}

void GroundLean::OnCreate() {
  const Engine::Vec2 middle = Owner().Position(), half(_width / 2, 0);
  Owner().SetRight(GroundUtils::GetPositionOnGround(middle + half) - GroundUtils::GetPositionOnGround(middle - half));
}

}  // namespace Core::Terrains
