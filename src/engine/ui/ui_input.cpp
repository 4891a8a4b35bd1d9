/*
 * Each Process call turns the pointer into press, hold and release steps, then spends the queued
 * wheel and text. A press records the button, field and scroll view under the pointer. Holding may
 * hand the gesture over to the scroll view, which drops the button, so a release clicks only a
 * button that is still recorded.
 */
#include "engine/ui/ui_input.h"

#include <utility>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

/// A finger wobbles about this much in a tap.
constexpr float DragThreshold = 36;

}  // namespace

Component* Ui::HitTest(Vec2 point) { return UiInput::Get().HitTest(point); }

Component* UiInput::HitTest(Vec2 point) {
  _presentation.Gather();
  const auto& items = _presentation.Items();
  // Walks from the back, so that the last item gathered wins where several overlap.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->Touch || !item->State.IsTouchable || (item->State.Clip && !item->State.Clip->Contains(point))) continue;
    const Affine& world = item->Source->Owner().World();
    // The clip is tested with the point as given, the touch area in the object's own space. An
    // object scaled flat has a determinant near zero and no usable inverse, so it is passed over.
    if (std::abs(world.Determinant()) < 1e-6f || !item->Touch->Contains(world.Inverse().Point(point))) continue;
    return item->Source;
  }
  return nullptr;
}

ScrollView* UiInput::ScrollViewAt(Vec2 point) {
  const Component* hit = HitTest(point);
  return hit ? hit->Owner().GetInParents<ScrollView>() : nullptr;
}

InputField* UiInput::FocusedField() const { return _focused && _focused->IsLive() ? _focused.Get() : nullptr; }

void UiInput::Process() {
  const Vec2 position = Input::PointerPosition();
  // In this order, a press and a release seen by the same call still make a click.
  if (Input::PointerWentDown()) Press(position);
  if (Input::IsPointerDown()) Hold(position);
  if (Input::PointerWentUp()) Release(position);

  if (const float notches = std::exchange(_wheel, 0.0f); notches != 0) {
    if (ScrollView* scrollView = ScrollViewAt(position)) scrollView->Flick(notches);
  }
  if (InputField* field = FocusedField(); field && !_typed.empty()) field->Type(_typed);
  // Emptied even when no field has the focus, or old text would land in the next field focused.
  _typed.clear();
}

void UiInput::Press(Vec2 position) {
  Component* hit = HitTest(position);
  _pressed = dynamic_cast<Button*>(hit);
  _focused = dynamic_cast<InputField*>(hit);
  _scrollView = ScrollViewAt(position);
  if (_scrollView) _scrollView->Halt();
  _lastPosition = position;
}

void UiInput::Hold(Vec2 position) {
  // Only vertical movement counts: after a press at y 100, 136 is still a tap and 137 scrolls. The
  // first drag then covers all 37, as the last position is still that of the press.
  if (_scrollView && !_isScrolling && std::abs(position.y - _lastPosition.y) > DragThreshold) {
    _isScrolling = true;
    _pressed = nullptr;
    _scrollView->Grab();
  }
  if (_scrollView && _isScrolling) _scrollView->Drag(position.y - std::exchange(_lastPosition, position).y);
  _isOnPressed = _pressed && HitTest(position) == _pressed;
}

void UiInput::Release(Vec2 position) {
  if (std::exchange(_isScrolling, false) && _scrollView) _scrollView->Release();
  _isOnPressed = false;
  const Ref<Button> button = std::exchange(_pressed, nullptr);
  // Tested again at the release point, so sliding off the button before letting go cancels the
  // click.
  if (button && button->Interactable && HitTest(position) == button) button->OnClick.Raise();
}

}  // namespace Engine
