#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace Engine {

/// Slides a tall child up and down behind its own rectangle, by a drag with inertia or by the wheel, and never past
/// the child's ends. A drag that starts on a button inside it scrolls, and does not click.
class ScrollView : public Component {
 public:
  /// The content has moved, by whatever means.
  Event<> OnValueChanged;
  /// The player has begun to scroll by hand.
  Event<> OnGrab;

  void Read(AssetReader& in) override;
  void OnDisable() override { Halt(); }
  void Layout(float) override;
  void Present(DrawState& state) override;

  Object& Content() const { return *_content; }

  // From the pointer.
  void Halt() { _speed = 0; }
  void Grab();
  void Drag(float distance);
  void Release() { _isHeld = false; }
  void Flick(float notches);

 private:
  void MoveBy(float distance);

  Ref<Object> _content;  // "content"
  float _speed = 0;
  float _lastY = 0;
  bool _isHeld = false;
};

}  // namespace Engine
