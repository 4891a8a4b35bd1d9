#pragma once

#include "engine/render/camera.h"

namespace Engine {

/// When a rig looks at what it follows: at every physics step, for a body, or once late in the frame.
enum class CameraFollowMode { FixedStep, LateFrame };

/// Shakes a virtual camera, for as long as its amplitude gain is not 0.
class CameraNoise : public Component {
 public:
  float AmplitudeGain = 0;
  float FrequencyGain = 0;

  /// Runs the noise on, and tells how far it throws the camera now.
  Vec2 Advance(float deltaTime);

 private:
  float _phase = 0;
};

/// A point of view that trails after an object. Its own object stands where it looks, without the noise.
class VirtualCamera : public Component {
 public:
  Ref<Object> Follow;
  Vec2 FollowOffset{0};
  float Damping = 0;     // seconds in which it closes 99% of a gap
  float OrthoSize = 12;  // "orthoSize"

  void Read(AssetReader& in) override;

  /// Closes in on what it follows, which is taken to have moved evenly since the last call.
  void Advance(float deltaTime);
  /// Jumps to what it follows.
  void Snap();

 private:
  Vec2 _lastGoal{0};
};

/// Beside a `Camera`, makes it show what the scene's virtual camera sees.
class CameraBrain : public Component {
 public:
  Ref<VirtualCamera> Source;  // "source"

  void Read(AssetReader& in) override;
  void FixedUpdate(float deltaTime) override;
  void LateUpdate(float deltaTime) override;

  /// Between physics steps the picture is interpolated, just as bodies are.
  void SetUpdateMethod(CameraFollowMode method);

 private:
  CameraFollowMode _updateMethod = CameraFollowMode::LateFrame;
  Vec2 _beforeStep{0};
};

}  // namespace Engine
