#pragma once

#include "engine/core/math.h"

/// The screen as the game sees it: logical pixels, origin bottom left.
namespace Engine::Screen {

inline constexpr float Height = 3120;

/// The width follows the window's shape, from 21:9 to 4:3.
Vec2 Size();
/// The part that no notch or rounded corner covers.
Rect SafeArea();

void SetFrameRateTarget(int framesPerSecond);
void SetKeepAwake(bool value);

}  // namespace Engine::Screen
