#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;

/// Angles are degrees, counter-clockwise, everywhere but inside a formula.
constexpr float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

inline float AngleOf(Vec2 direction) { return ToDegrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

/// The shortest turn from one angle to another.
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from + 180) - 180; }

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2(0);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return static_cast<T>(from + (to - from) * share);
}

/// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float share) {
  return {Lerp(from.R, to.R, share), Lerp(from.G, to.G, share), Lerp(from.B, to.B, share), Lerp(from.A, to.A, share)};
}

struct Rect {
  Vec2 Min{0}, Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  /// The point at a share of the width and of the height.
  Vec2 At(Vec2 share) const { return Min + Size() * share; }
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform, held as the places to which it takes the two axes and the origin.
struct Affine {
  Vec2 X{1, 0}, Y{0, 1}, Origin{0};

  /// Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
  Vec2 Point(Vec2 point) const { return Origin + Vector(point); }
  /// The upright box around a transformed one.
  Rect Bounds(const Rect& box) const {
    const Vec2 half = box.Size() / 2.0f;
    const Vec2 reach = glm::abs(X * half.x) + glm::abs(Y * half.y);
    return {Point(box.Center()) - reach, Point(box.Center()) + reach};
  }
  /// Negative for a transform that mirrors.
  float Determinant() const { return X.x * Y.y - X.y * Y.x; }

  /// A transform that flattens everything has no inverse; it gets one that only undoes its move.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return From(-Origin);
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
  }

  /// `parent * child` applies the child first.
  Affine operator*(const Affine& child) const { return {Vector(child.X), Vector(child.Y), Point(child.Origin)}; }
};

}  // namespace Engine
