#include "engine/platform/pointer.h"

#include "engine/platform/input.h"
#include "engine/ui/ui_input.h"

namespace Engine {

void Pointer::BeginFrame() {
  WentDown = WentUp = false;
  bool hasMoved = false;
  while (!_queue.empty() && !WentDown && !WentUp) {
    const Entry entry = _queue.front();
    // A held pointer is seen where it ends up before it lets go, so that a shot leaves along the last aim.
    if (entry.Action == Action::Release && IsDown && hasMoved) return;
    _queue.pop_front();
    hasMoved = hasMoved || entry.Position != Position;
    Position = entry.Position;
    WentDown = entry.Action == Action::Press && !IsDown;
    WentUp = entry.Action == Action::Release && IsDown;
    if (WentDown || WentUp) IsDown = WentDown;
  }
}

Vec2 Input::PointerPosition() { return Pointer::Get().Position; }
bool Input::PointerWentDown() { return Pointer::Get().WentDown; }
bool Input::IsPointerDown() { return Pointer::Get().IsDown; }
bool Input::PointerWentUp() { return Pointer::Get().WentUp; }
bool Input::IsPointerOverUi() { return Ui::HitTest(PointerPosition()) != nullptr; }

}  // namespace Engine
