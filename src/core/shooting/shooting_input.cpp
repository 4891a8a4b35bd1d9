/*
 * Turns the pointer's state into events, with one position for the whole frame, so a quick press
 * and release still arrive in order.
 */
#include "core/shooting/shooting_input.h"

#include "engine/platform/input.h"

namespace Core::Shooting {

void ShootingInput::Poll() {
  const Engine::Vec2 position = Engine::Input::PointerPosition();
  if (Engine::Input::PointerWentDown()) OnPointerDown.Raise(position);
  if (Engine::Input::IsPointerDown()) OnPointer.Raise(position);
  if (Engine::Input::PointerWentUp()) OnPointerUp.Raise(position);
}

}  // namespace Core::Shooting
