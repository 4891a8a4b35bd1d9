#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Common {

/// Piles labels up so that none covers another. Those added first keep their places.
class RectStack {
 public:
  void Clear() { _taken.clear(); }
  /// Takes the lowest free place at or straight above `home`, and says how far above it that is.
  float Add(const Engine::Rect& home);

 private:
  std::vector<Engine::Rect> _taken;  // lowest first
};

}  // namespace Common
