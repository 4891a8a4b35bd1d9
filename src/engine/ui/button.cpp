/*
 * Registers a button's touch area and changes how its subtree is drawn while it is disabled or
 * pressed.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_input.h"

namespace Engine {
namespace {

constexpr float PressedScale = 0.95f;
constexpr Vec2 PressedShift{0, -8};
constexpr Color PressedTint{0.88f, 0.88f, 0.9f};
constexpr Color DisabledTint{0.8f, 0.8f, 0.84f};

}  // namespace

ENGINE_COMPONENT(Button);

void Button::Read(AssetReader& in) {
  in("touchPadding", _touchPadding);
  in("sinks", _sinks);
}

void Button::Present(DrawState& state) {
  // Comes before the `Interactable` test, so a disabled button still registers its area.
  state.Out->Touch(*this, TouchRect());
  if (!Interactable) {
    state.Tint = state.Tint * DisabledTint;
  } else if (_sinks && UiInput::Get().IsPressed(*this)) {
    const Vec2 center = Owner().WorldRect().Center();
    // Applied from right to left: the centre goes to the origin, shrinks to 0.95, and returns 8
    // units lower.
    state.Nudge = Affine::From(center + PressedShift, 0, Vec2(PressedScale)) * Affine::From(-center);
    state.Tint = state.Tint * PressedTint;
  }
}

void Button::SetSprite(Sprite sprite) {
  if (Image* image = Owner().Get<Image>()) image->Sprite = sprite;
}

Rect Button::TouchRect() const {
  return {Owner().LocalRect().Min - _touchPadding, Owner().LocalRect().Max + _touchPadding};
}

}  // namespace Engine
