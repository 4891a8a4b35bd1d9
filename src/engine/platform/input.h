#pragma once

#include "engine/core/math.h"

/// The one pointer: the mouse, or the first finger. It goes down or up at most once in a frame, so no tap is lost.
namespace Engine::Input {

/// In logical pixels.
Vec2 PointerPosition();
bool PointerWentDown();
bool IsPointerDown();
bool PointerWentUp();
bool IsPointerOverUi();

}  // namespace Engine::Input
