#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Amounts stop at the 32-bit limits instead of wrapping round.

namespace Common {

/// Truncates toward zero; anything that is no number gives 0. Also for ints: `SaturateToInt(1.0 * a * b)`.
inline int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }
inline int SaturatingSubtract(int a, int b) { return SaturateToInt(static_cast<double>(a) - b); }

/// The whole part of `value` times `factor`. Single precision on purpose: 0.7f of 10 is 7, where a double gives 6.
inline int ScaleInt(int value, float factor) { return SaturateToInt(static_cast<float>(value) * factor); }

}  // namespace Common
