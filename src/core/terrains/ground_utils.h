#pragma once

#include <functional>
#include <optional>

#include "engine/scene/object.h"

/// The probe with which things find the ground's height.
namespace Core::Terrains::GroundUtils {

inline constexpr float GroundRaycastDistance = 100;
/// The share of the probe that lies above the point, so that a sunken point finds the surface too.
inline constexpr float GroundUpPositionPercent = 0.5f;

/// The ground straight below or above `position`, when the probe reaches it. A probe that starts inside the ground,
/// as in a wall of the field, finds none: the surface is out of its reach above.
std::optional<Engine::Vec2> FindGround(Engine::Vec2 position);
/// The ground straight below or above `position`. With no ground in reach, the top of the probe, so that a thing
/// made there stands clear of whatever it is over.
Engine::Vec2 GetPositionOnGround(Engine::Vec2 position);
/// Stands the object `deltaPositionY` above the ground. With no ground in reach it stays where it is, and false is
/// returned: a thing that follows the ground off its end must not climb into the sky.
bool ClampToGround(Engine::Object& object, float deltaPositionY);
/// What a thing that walks along the ground calls at every step: it stands `deltaPositionY` above the ground, and
/// stops where the ground ends, at the field's edge or in its wall, rather than walk out of the field. One that
/// started over no ground at all walks on until it finds some.
std::function<void()> GroundFollower(Engine::Object& object, float deltaPositionY);

}  // namespace Core::Terrains::GroundUtils
