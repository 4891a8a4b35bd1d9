/*
 * Checks in each frame whether a moving trap has come to rest, and reports it.
 */
#include "core/traps/physic_trap_view.h"

namespace Core::Traps {
namespace {

constexpr float RestSpeed = 0.1f;

}  // namespace

void PhysicTrapView::Read(Engine::AssetReader& in) {
  BaseTrapView::Read(in);
  if (!Rigidbody) in.Fail("_rigidbody", "a moving trap needs a body");
}

void PhysicTrapView::Update(float) {
  if (!IsInAction() && glm::length(Rigidbody->Velocity()) <= RestSpeed) EndMove();
}

void PhysicTrapView::EndMove() {
  // The trap settles its own state first, so listeners find it already stopped.
  PhysicTrapEndMove();
  OnTrapEnded.Raise(*this);
}

}  // namespace Core::Traps
