/*
 * Reads a hinge's settings and keeps it in the physics world while it is enabled.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"

namespace Engine {

ENGINE_COMPONENT(HingeJoint);

void HingeJoint::Read(AssetReader& in) {
  in("anchor", _anchor);
  in.Optional("connectedBody", _connectedBody);
  // Lets `IsBroken` tell a destroyed body from a hinge on the world.
  _isOnBody = _connectedBody.Get() != nullptr;
}

void HingeJoint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void HingeJoint::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace Engine
