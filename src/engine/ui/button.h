#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace Engine {

/// Makes its object's rectangle something to tap. With all below it, it sinks while it is pressed and greys while it
/// cannot be used. A click is a press and a release on it, with no scrolling in between.
class Button : public Component {
 public:
  bool Interactable = true;
  Event<> OnClick;

  void Read(AssetReader& in) override;
  void Present(DrawState& state) override;

  /// Changes the `Image` on its object.
  void SetSprite(Sprite sprite);
  /// The part of its own space that answers to the finger.
  Rect TouchRect() const;

 private:
  Vec2 _touchPadding{0};  // "touchPadding": added on each side
  bool _sinks = true;     // "sinks"
};

}  // namespace Engine
