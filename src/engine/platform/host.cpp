/*
 * Keeps the game's picture within a range of portrait shapes, whatever the window's shape.
 * Viewport and Resize use the same clamped aspect, one for window pixels and the other for logical
 * size.
 */
#include "engine/platform/host.h"

#include "engine/platform/screen.h"

namespace Engine {
namespace {

// Width divided by height.
constexpr float Narrowest = 9.0f / 21, Widest = 3.0f / 4;

float AspectOf(Vec2 window) { return std::clamp(window.x / window.y, Narrowest, Widest); }

}  // namespace

Host::Host(std::filesystem::path dataFolder, glm::ivec2 windowSize, bool usesDevices)
    : DataFolder(std::move(dataFolder)), UsesDevices(usesDevices) {
  Resize(windowSize);
}

Rect Host::Viewport(glm::ivec2 windowSize) {
  const Vec2 window = glm::max(windowSize, 1);
  const float aspect = AspectOf(window);
  // A window of 1920 by 1080 is too wide, so it gives 810 by 1080 with bars of 555 at the sides.
  // One of 400 by 1200 is too narrow and gives 400 by 933.
  const Vec2 size = glm::max(glm::round(glm::min(window, Vec2(window.y * aspect, window.x / aspect))), 1.0f);
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  return {corner, corner + size};
}

void Host::Resize(glm::ivec2 windowSize) {
  ScreenSize = {std::round(Screen::Height * AspectOf(glm::max(windowSize, 1))), Screen::Height};
}

Vec2 Screen::Size() { return Host::Get().ScreenSize; }
// A desktop window has no notch.
Rect Screen::SafeArea() { return {Vec2(0), Size()}; }
void Screen::SetFrameRateTarget(int framesPerSecond) { Host::Get().FrameRateTarget = std::max(framesPerSecond, 1); }
void Screen::SetKeepAwake(bool value) { Host::Get().KeepsAwake = value; }

}  // namespace Engine
