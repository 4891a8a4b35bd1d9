#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Core::Shooting {

/// One dot of a path.
class TrajectoryStepView : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> Transform;

  void Read(Engine::AssetReader& in) override;
  void SetColor(Engine::Color color) { _spriteRenderer->Color = color; }

 private:
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

/// A row of dots along the first part of an arrow's flight.
class TrajectoryView : public Engine::Component {
 public:
  std::vector<Engine::Ref<TrajectoryStepView>> TrajectorySteps;

  void Read(Engine::AssetReader& in) override;
  void LateUpdate(float) override;

  bool IsActive() const { return _isActive; }
  /// Showing it places the dots.
  void SetActive(bool value);
  /// Whether it redraws itself every frame while it shows.
  void SetNeedAnimation(bool value) { _needAnimation = value; }
  void SetStartPosition(Engine::Vec2 position) { _startPosition = position; }
  /// Any point in the direction of the launch.
  void SetTargetPosition(Engine::Vec2 position) { _targetPosition = position; }
  /// The launch speed, and the flight time between two dots.
  void SetTrajectoryParams(float shotForce, float timeStep);
  void SetColor(Engine::Color color);
  /// The dots shrink towards the last scale, and stop one step short of it.
  void SetDotScales(float firstTrajectoryDotScale, float lastTrajectoryDotScale);

 private:
  void RefreshSteps();

  bool _isActive = false;
  bool _needAnimation = false;
  Engine::Vec2 _startPosition{0}, _targetPosition{0};
  float _shootForce = 0;
  float _timeStep = 0;
};

}  // namespace Core::Shooting
