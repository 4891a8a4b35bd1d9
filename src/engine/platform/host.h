#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "engine/core/module.h"

namespace Engine {

/// What the machine offers the game, and what the game asks of it in return.
struct Host : Module<Host> {
  Host(std::filesystem::path dataFolder, glm::ivec2 windowSize, bool usesDevices);

  /// The part of a window of that size that the game fills, in its pixels; the rest is bars.
  static Rect Viewport(glm::ivec2 windowSize);
  void Resize(glm::ivec2 windowSize);

  std::filesystem::path DataFolder;
  bool UsesDevices;
  Vec2 ScreenSize{0};
  int FrameRateTarget = 60;
  bool KeepsAwake = false;
};

}  // namespace Engine
