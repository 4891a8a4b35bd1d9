#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

class AssetReader;

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, OutBounce };

/// Maps a share of the time to a share of the way.
float Evaluate(Ease ease, float share);

/// A hand-drawn ease: a smooth line through (time, value) keys, written `[[0, 0], [0.3, 1], [1, 0]]`.
struct Curve {
  std::vector<Vec2> Keys;

  /// With no keys, the curve is linear.
  float Evaluate(float time) const;
};

void ReadValue(AssetReader& in, Curve& curve);

}  // namespace Engine
