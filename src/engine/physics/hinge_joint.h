#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

/// Pins the body on its object to another body, or to the world, where they stand when the joint comes to life.
/// `DestroyComponent` sets them free.
class HingeJoint : public Component {
 public:
  void Read(AssetReader& in) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The body that it hung on has been destroyed.
  bool IsBroken() const { return _isOnBody && !_connectedBody; }
  Rigidbody* ConnectedBody() const { return _connectedBody; }
  Vec2 WorldAnchor() const { return Owner().World().Point(_anchor); }

 private:
  Vec2 _anchor{0};                // "anchor", in its object's space
  Ref<Rigidbody> _connectedBody;  // "connectedBody"; none for the world
  bool _isOnBody = false;
};

}  // namespace Engine
