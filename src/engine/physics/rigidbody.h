#pragma once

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

  /// A kinematic body feels no gravity, force or contact.
  bool IsKinematic() const;
  void SetKinematic(bool value);
  void SetConstraints(Constraints constraints);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees);
  void SetAngularDrag(float drag);
  float Mass() const;
  void SetCenterOfMass(Vec2 localPoint);

  /// A force acts for the next physics step.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 point);
};

}  // namespace Engine
