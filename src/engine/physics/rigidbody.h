#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// The ways in which a body may not move.
struct Constraints {
  bool FreezeX = false, FreezeY = false, FreezeRotation = false;
};

/// Moves its object under physics. Moving the object moves the body.
class Rigidbody : public Component {
 public:
  void Read(AssetReader& in) override;
  void OnEnable() override;
  void OnDisable() override;

  /// A projectile flies its exact parabola nose first, pushes nothing, and stops at the first solid thing it meets.
  /// While one of its contacts is handled, it stands at the point of entry and still has its velocity.
  bool IsProjectile() const { return _isProjectile; }
  /// A kinematic body feels no gravity, force or contact. A body that is made kinematic stops.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool value);
  void SetConstraints(Constraints constraints);

  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degrees);
  void SetAngularDrag(float drag);
  float Mass() const { return _mass; }
  /// By default it is the middle of the body's solid colliders.
  void SetCenterOfMass(Vec2 localPoint);

  /// A force acts for the next physics step.
  void AddForce(Vec2 force) { _forces.push_back({force, std::nullopt}); }
  void AddForceAtPosition(Vec2 force, Vec2 point) { _forces.push_back({force, point}); }

 private:
  friend class PhysicsWorld;
  friend class Solver;

  struct Force {
    Vec2 Vector;
    std::optional<Vec2> Point;
  };

  /// Takes the frozen axes out of the velocities.
  void Constrain();
  /// One step of a projectile's flight.
  void Fly(Vec2 gravity, float deltaTime);

  bool _isKinematic = false;   // "kinematic"
  bool _isProjectile = false;  // "projectile"
  float _mass = 1;             // "mass", whatever the scale
  float _angularDrag = 0.05f;  // "angularDrag"
  Constraints _constraints;    // "freezeRotation"
  std::optional<Vec2> _centerOfMass;

  Vec2 _velocity{0};
  float _angularVelocity = 0;
  std::vector<Force> _forces;
  bool _isChanged = true;  // since the solver last looked
};

}  // namespace Engine
