#pragma once

#include <string>

#include "engine/core/module.h"
#include "engine/render/presentation.h"

namespace Engine {

class Button;
class InputField;
class ScrollView;

namespace Ui {

/// What a touch at that point of the screen lands on: a `Button`, a `ScrollView`, an `InputField`, an `Image` that
/// blocks touches, or nothing.
Component* HitTest(Vec2 point);

}  // namespace Ui

/// Turns the pointer, the wheel and the keyboard into clicks, scrolling and typing.
class UiInput : public Module<UiInput> {
 public:
  void QueueWheel(float notches) { _wheel += notches; }
  void QueueText(std::string_view text) { _typed += text; }
  void Process();

  Component* HitTest(Vec2 point);
  /// Held down, with the pointer still on it.
  bool IsPressed(const Button& button) const { return _isOnPressed && _pressed == &button; }
  InputField* FocusedField() const;

 private:
  void Press(Vec2 position);
  void Hold(Vec2 position);
  void Release(Vec2 position);
  ScrollView* ScrollViewAt(Vec2 point);

  Presentation _presentation;
  Ref<Button> _pressed;
  bool _isOnPressed = false;
  Ref<ScrollView> _scrollView;
  bool _isScrolling = false;
  Vec2 _lastPosition{0};  // of the press, until scrolling begins
  Ref<InputField> _focused;
  float _wheel = 0;
  std::string _typed;
};

}  // namespace Engine
