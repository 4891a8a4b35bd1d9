#pragma once

#include "engine/scene/object.h"

/// The probe with which things find the ground's height.
namespace Core::Terrains::GroundUtils {

inline constexpr float GroundRaycastDistance = 100;
/// The share of the probe that lies above the point, so that a sunken point finds the surface too.
inline constexpr float GroundUpPositionPercent = 0.5f;

/// The ground straight below or above `position`. With no ground in reach, the top of the probe.
Engine::Vec2 GetPositionOnGround(Engine::Vec2 position);
/// Stands the object `deltaPositionY` above the ground.
void ClampToGround(Engine::Object& object, float deltaPositionY);

}  // namespace Core::Terrains::GroundUtils
