#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"

namespace Engine {

/// A shape that belongs to the nearest body at or above it, or stands still if there is none. It follows its object,
/// scale included, meets others by its object's layer, and is switched with `SetEnabled`. After a change of layer, or
/// between trigger and solid, it meets anew whatever it already overlaps.
class Collider : public Component {
 public:
  void Read(AssetReader& in) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChange() override { Rejoin(); }
  void OnLayerChange() override { Rejoin(); }

  /// A trigger reports what enters it, and stops nothing.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool value);
  float Friction() const { return _friction; }
  Rigidbody* AttachedBody() const { return Owner().GetInParents<Rigidbody>(); }

  const Shape& WorldShape() const;
  /// The upright box around it in the world.
  const Rect& Bounds() const;
  /// Its shape as it would be if its object had that transform.
  Shape ShapeAt(const Affine& transform) const;

 protected:
  /// Adds the points, and sets the radius, of an empty shape. The transform includes the offset.
  virtual void Build(const Affine& transform, Shape& shape) const = 0;

 private:
  void Rejoin();
  void Refresh() const;

  bool _isTrigger = false;  // "trigger"
  Vec2 _offset{0};          // "offset"
  float _friction = 0.8f;   // "friction"

  bool _isInWorld = false;  // lags behind `IsLive` while the components before it hear of a change
  mutable Shape _worldShape;
  mutable Rect _bounds;
  mutable std::optional<unsigned> _poseVersion;
};

/// It stays round under any scale, and takes the larger of the two.
class CircleCollider : public Collider {
 public:
  void Read(AssetReader& in) override;

  float Radius() const { return _radius; }

 private:
  void Build(const Affine& transform, Shape& shape) const override;

  float _radius = 0.5f;  // "radius"
};

class BoxCollider : public Collider {
 public:
  void Read(AssetReader& in) override;

 private:
  void Build(const Affine& transform, Shape& shape) const override;

  Vec2 _size{1};  // "size"
};

/// A box with half circles for its two shorter sides.
class CapsuleCollider : public Collider {
 public:
  void Read(AssetReader& in) override;

 private:
  void Build(const Affine& transform, Shape& shape) const override;

  Vec2 _size{1, 2};  // "size"
};

/// Convex, with three to eight corners.
class PolygonCollider : public Collider {
 public:
  void Read(AssetReader& in) override;

 private:
  void Build(const Affine& transform, Shape& shape) const override;

  std::vector<Vec2> _points;  // "points"
};

/// A line of ground. Its points run from left to right, and bodies rest on top of it.
class ChainCollider : public Collider {
 public:
  void Read(AssetReader& in) override;

  /// In its object's space.
  const std::vector<Vec2>& Points() const { return _points; }

 private:
  void Build(const Affine& transform, Shape& shape) const override;

  std::vector<Vec2> _points;  // "points"
};

}  // namespace Engine
