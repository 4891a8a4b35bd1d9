#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

/// A shape that belongs to the nearest body at or above it, or stands still if there is none. It follows its object,
/// scale included, meets others by its object's layer, and is switched with `SetEnabled`.
class Collider : public Component {
 public:
  void Read(AssetReader& in) override;

  /// A trigger reports what enters it, and stops nothing.
  bool IsTrigger() const;
  void SetTrigger(bool value);
  Rigidbody* AttachedBody() const;
  /// The upright box around it in the world.
  Rect Bounds() const;
};

}  // namespace Engine
