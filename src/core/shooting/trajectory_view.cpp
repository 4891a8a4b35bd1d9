/*
 * Places a row of dots along the curve an arrow would fly. The setters for the positions, force
 * and time step only store values; the dots move when the path is switched on, or every frame
 * while it is active and animated.
 */
#include "core/shooting/trajectory_view.h"

#include "engine/physics/physics.h"

namespace Core::Shooting {

ENGINE_COMPONENT(TrajectoryStepView);
ENGINE_COMPONENT(TrajectoryView);

void TrajectoryStepView::Read(Engine::AssetReader& in) {
  in("_transform", Transform);
  in("_spriteRenderer", _spriteRenderer);
}

void TrajectoryView::Read(Engine::AssetReader& in) {
  in("_trajectorySteps", TrajectorySteps);
  if (TrajectorySteps.empty()) in.Fail("a path needs at least one dot");
}

void TrajectoryView::LateUpdate(float) {
  // Runs in the late update, so it picks up values set during the frame's ordinary updates.
  if (_isActive && _needAnimation) RefreshSteps();
}

void TrajectoryView::SetActive(bool value) {
  // Switching on a path that is already on does not place its dots again.
  if (value == _isActive) return;
  _isActive = value;
  for (const auto& step : TrajectorySteps) step->Owner().SetActive(value);
  if (value) RefreshSteps();
}

void TrajectoryView::SetTrajectoryParams(float shotForce, float timeStep) {
  _shootForce = shotForce;
  _timeStep = timeStep;
}

void TrajectoryView::SetColor(Engine::Color color) {
  for (const auto& step : TrajectorySteps) step->SetColor(color);
}

void TrajectoryView::SetDotScales(float firstTrajectoryDotScale, float lastTrajectoryDotScale) {
  const auto count = static_cast<float>(TrajectorySteps.size());
  float index = 0;
  for (const auto& step : TrajectorySteps) {
    // Four dots from 1 to 0.2 get 1, 0.8, 0.6 and 0.4.
    step->Transform->SetLocalScale(Engine::Lerp(firstTrajectoryDotScale, lastTrajectoryDotScale, index++ / count));
  }
}

void TrajectoryView::RefreshSteps() {
  const Engine::Vec2 velocity = Engine::Normalized(_targetPosition - _startPosition) * _shootForce;
  // Only the vertical part of gravity is used, so the horizontal speed stays constant.
  const Engine::Vec2 gravity{0, Engine::Physics::Gravity().y};
  float time = 0;
  for (const auto& step : TrajectorySteps) {
    // Time advances first, so no dot sits on the start point. With a velocity of (10, 10), gravity
    // of -10 and a step of 0.1, the first two dots lie at (1, 0.95) and (2, 1.8) from the start.
    time += _timeStep;
    step->Transform->SetPosition(_startPosition + velocity * time + gravity * (time * time / 2));
  }
}

}  // namespace Core::Shooting
