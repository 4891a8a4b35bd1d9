#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// The geometry of a collider: a convex hull with a rounded skin, or an open line of edges. One point with a radius
/// is a circle, and two are a capsule.
struct Shape {
  static constexpr std::size_t MaxHullPoints = 8;

  std::vector<Vec2> Points;
  float Radius = 0;
  bool IsChain = false;

  Rect Bounds() const;
  bool Overlaps(const Shape& other) const { return Sweep(Vec2(0), other).has_value(); }
  /// This shape has just come to its place by `travel`: the share of that way at which it first touched the other.
  std::optional<float> Sweep(Vec2 travel, const Shape& other) const;
  /// The share of the way from `from` to `to` at which a ray meets it; 0 from inside.
  std::optional<float> Raycast(Vec2 from, Vec2 to) const;
};

/// Like `Rect::Overlaps`, but a shared side counts, since the box around a level edge has no height.
inline bool Touch(const Rect& one, const Rect& other) {
  return one.Min.x <= other.Max.x && other.Min.x <= one.Max.x && one.Min.y <= other.Max.y && other.Min.y <= one.Max.y;
}

/// The box that another has passed through, having come to its place by `travel`.
inline Rect SweptBounds(const Rect& bounds, Vec2 travel) {
  return {glm::min(bounds.Min, bounds.Min - travel), glm::max(bounds.Max, bounds.Max - travel)};
}

inline float Cross(Vec2 one, Vec2 other) { return one.x * other.y - one.y * other.x; }

}  // namespace Engine
