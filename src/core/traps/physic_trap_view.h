#pragma once

#include "core/traps/base_trap_view.h"

namespace Core::Traps {

/// A trap that moves once it is set off, and that the turn waits for.
class PhysicTrapView : public BaseTrapView {
 public:
  /// In every frame in which it lies still, before it is set off too; and when a basket has exploded.
  Engine::Event<PhysicTrapView&> OnTrapEnded;

  void Read(Engine::AssetReader& in) override;
  void Update(float deltaTime) override;

  /// It is under way, however still it may be at this moment.
  virtual bool IsInAction() const = 0;
  /// Whether the camera follows it in the physics step, or else in the frame.
  virtual bool NeedFixedUpdatedToCameraFollow() const { return true; }

 protected:
  virtual void PhysicTrapEndMove() {}
  void EndMove();
};

}  // namespace Core::Traps
