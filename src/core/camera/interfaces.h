#pragma once

#include "engine/render/camera_rig.h"
#include "engine/tasks/task.h"

namespace Core::Camera {

using Engine::CameraFollowMode;

enum class CameraShakeReasonType { None, Explosion, CharacterHit, Headshot };

/// Decides what the battle's camera looks at. It follows moving traps and acting enemies, and shakes at hits, by
/// itself.
class IGameCameraSystem : public Engine::Tracked {
 public:
  /// Must come before anything else. Calling it again does nothing.
  virtual void Initialize() = 0;
  /// Where the camera rests between turns.
  virtual void SetStartPoint(Engine::Object* startPoint) = 0;
  /// With no target, or once it is gone, the camera stays where it is.
  virtual void SetTarget(Engine::Object* target, CameraFollowMode updateMethod, bool usePlayerDeltaPosition) = 0;
  /// Back to the start point.
  virtual void Reset(bool fastChangeOffset = false) = 0;
  /// A new shake replaces the running one.
  virtual void ShakeCamera(CameraShakeReasonType reasonType) = 0;
  /// Pans at an even speed. Cancelling the task stops the pan where it stands.
  virtual Engine::Task MoveToPosition(Engine::Vec2 position, float speed, bool usePlayerDeltaPosition, bool onlyX) = 0;
  /// Widens the lens with the power of the aim, from 0 to 1.
  virtual void ChangeOrthoSize(float deltaPercent) = 0;
  virtual void SetDefaultOrthoSize() = 0;
  /// When a run is left: ends every move, shake and zoom, and restores the lens at once.
  virtual void Clear() = 0;
};

}  // namespace Core::Camera
