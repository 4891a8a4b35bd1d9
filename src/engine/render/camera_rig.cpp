#include "engine/render/camera_rig.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

// At a gain of 1.
constexpr float NoiseAmplitude = 0.2f;  // world units
constexpr float NoiseFrequency = 10;    // swings a second

}  // namespace

ENGINE_COMPONENT(CameraNoise);
ENGINE_COMPONENT(VirtualCamera);
ENGINE_COMPONENT(CameraBrain);

Vec2 CameraNoise::Advance(float deltaTime) {
  if (AmplitudeGain == 0) {
    _phase = 0;
    return {0, 0};
  }
  _phase += 2 * std::numbers::pi_v<float> * NoiseFrequency * FrequencyGain * deltaTime;
  // Two waves on each axis, at rates that never fall into step.
  const auto swing = [this](float slow, float fast) {
    return 0.7f * std::sin(_phase * slow) + 0.3f * std::sin(_phase * fast);
  };
  return AmplitudeGain * NoiseAmplitude * Vec2(swing(1, 1.73f), swing(-0.77f, 2.09f));
}

void VirtualCamera::Read(AssetReader& in) { in("orthoSize", OrthoSize); }

void VirtualCamera::Advance(float deltaTime) {
  if (!Follow || deltaTime <= 0) return;
  if (Damping <= 0) return Snap();

  // The exact solution for a goal that moves evenly, so that the lag is the same whatever the length of a frame.
  const Vec2 goal = Follow->Position() + FollowOffset;
  const float decay = std::log(100.0f) * deltaTime / Damping;
  const float left = std::exp(-decay);
  const Vec2 lag = (_lastGoal - Owner().Position()) * left + (goal - _lastGoal) * ((1 - left) / decay);
  Owner().SetPosition(goal - lag);
  _lastGoal = goal;
}

void VirtualCamera::Snap() {
  if (!Follow) return;
  _lastGoal = Follow->Position() + FollowOffset;
  Owner().SetPosition(_lastGoal);
}

void CameraBrain::Read(AssetReader& in) { in("source", Source); }

void CameraBrain::SetUpdateMethod(CameraFollowMode method) {
  if (method == _updateMethod) return;
  _updateMethod = method;
  _beforeStep = Source->Owner().Position();
}

void CameraBrain::FixedUpdate(float deltaTime) {
  if (_updateMethod != CameraFollowMode::FixedStep) return;
  _beforeStep = Source->Owner().Position();
  Source->Advance(deltaTime);
}

void CameraBrain::LateUpdate(float deltaTime) {
  const bool isStepped = _updateMethod == CameraFollowMode::FixedStep;
  if (!isStepped) Source->Advance(deltaTime);

  Vec2 position = Source->Owner().Position();
  if (isStepped) position = Lerp(_beforeStep, position, Physics::StepShare());
  if (auto* noise = Source->Owner().Get<CameraNoise>()) position += noise->Advance(deltaTime);
  Owner().SetPosition(position);
  if (auto* camera = Owner().Get<Camera>()) camera->OrthoSize = Source->OrthoSize;
}

}  // namespace Engine
