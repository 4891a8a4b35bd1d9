/*
 * Moves the content by drags or by a decaying speed, and keeps it within limits. The pointer's
 * calls set the speed, and `Layout` spends it each frame in unscaled time, so slowing the game
 * does not slow the scrolling.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/presentation.h"

namespace Engine {
namespace {

constexpr float Friction = 3.5f;         // the speed falls by e in 1 / Friction seconds
constexpr float RestSpeed = 20;          // pixels a second
constexpr float WheelSpeed = 1100;       // added by each notch
constexpr float SpeedSmoothing = 0.05f;  // seconds over which the finger's speed is averaged

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Read(AssetReader& in) { in("content", _content); }

void ScrollView::Present(DrawState& state) { state.Out->Touch(*this, Owner().LocalRect()); }

void ScrollView::Grab() {
  _isHeld = true;
  Halt();
  OnGrab.Raise();
}

void ScrollView::Drag(float distance) {
  MoveBy(distance);
  const float seconds = Time::UnscaledDelta();
  // A frame of 0.01 s moves the speed a fifth of the way to the finger's.
  if (seconds > 0) _speed = Lerp(_speed, distance / seconds, std::min(seconds / SpeedSmoothing, 1.0f));
}

void ScrollView::Flick(float notches) {
  _speed -= notches * WheelSpeed;
  OnGrab.Raise();
}

void ScrollView::Layout(float) {
  const float seconds = Time::UnscaledDelta();
  // Even a move of 0 goes through the clamp, which brings content back within its limits after a
  // resize.
  MoveBy(_isHeld ? 0 : _speed * seconds);
  // The exponential makes the decay independent of frame rate: 0.1 s leaves about 70%.
  if (!_isHeld) _speed = std::abs(_speed) > RestSpeed ? _speed * std::exp(-Friction * seconds) : 0;

  const float y = _content->AnchoredPosition().y;
  if (std::exchange(_lastY, y) != y) OnValueChanged.Raise();
}

void ScrollView::MoveBy(float distance) {
  const Rect view = _content->Parent()->LocalRect();
  const float y = _content->LocalPosition().y;
  const float highest = view.Min.y - (y + _content->LocalRect().Min.y);
  // `std::clamp` needs ordered bounds, which `min` ensures for content shorter than the view.
  const float lowest = std::min(view.Max.y - (y + _content->LocalRect().Max.y), highest);
  const float move = std::clamp(distance, lowest, highest);
  if (move != distance) _speed = 0;
  if (std::abs(move) > 0.01f) _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(0, move));
}

}  // namespace Engine
