/*
 * Holds the motion state of a body and registers it with the physics world while it is enabled.
 * Setters mark the body as changed, which makes the solver copy its settings and wake it in the
 * next step. Projectiles bypass the solver and work out their own flight here.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace Engine {

ENGINE_COMPONENT(Rigidbody);

void Rigidbody::Read(AssetReader& in) {
  in("kinematic", _isKinematic);
  in("projectile", _isProjectile);
  in("mass", _mass);
  in("angularDrag", _angularDrag);
  in("freezeRotation", _constraints.FreezeRotation);
  if (_mass <= 0) in.Fail("mass", "must be above 0");
}

void Rigidbody::OnEnable() {
  // Disabling has thrown away the solver's copy, so a new one needs the settings again.
  _isChanged = true;
  PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Rigidbody::SetKinematic(bool value) {
  // Setting the same value again must not wake a sleeping body.
  if (std::exchange(_isKinematic, value) == value) return;
  _isChanged = true;
  if (!_isKinematic) return;
  _velocity = Vec2(0);
  _angularVelocity = 0;
}

void Rigidbody::SetConstraints(Constraints constraints) {
  _constraints = constraints;
  Constrain();
  _isChanged = true;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  _isChanged = true;
}

void Rigidbody::SetAngularVelocity(float degrees) {
  _angularVelocity = degrees;
  _isChanged = true;
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = drag;
  _isChanged = true;
}

void Rigidbody::SetCenterOfMass(Vec2 localPoint) {
  _centerOfMass = localPoint;
  _isChanged = true;
}

void Rigidbody::Constrain() {
  if (_constraints.FreezeX) _velocity.x = 0;
  if (_constraints.FreezeY) _velocity.y = 0;
  if (_constraints.FreezeRotation) _angularVelocity = 0;
}

void Rigidbody::Fly(Vec2 gravity, float deltaTime) {
  Vec2 acceleration = gravity;
  for (const Force& force : _forces) acceleration += force.Vector / _mass;

  // The mean of the two velocities keeps it on the parabola that the aim has promised.
  Constrain();
  const Vec2 before = _velocity;
  _velocity += acceleration * deltaTime;
  // Gravity and forces have just put speed back on the frozen axes. From rest, with gravity -9.81
  // and a step of 0.1, the speed becomes -0.981 and the body drops by 0.049, half of what the
  // final speed alone would give.
  Constrain();
  Owner().SetPosition(Owner().Position() + (before + _velocity) / 2.0f * deltaTime);
  if (!_constraints.FreezeRotation) Owner().SetRight(_velocity);
}

}  // namespace Engine
