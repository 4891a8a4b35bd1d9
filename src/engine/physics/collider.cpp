/*
 * Turns a collider's settings into a world-space `Shape`: points plus a radius. `Read` checks the
 * data, enabling and disabling move the collider in and out of the physics world, and each kind's
 * `Build` makes its shape. `WorldShape` and `Bounds` share a cache that `Refresh` rebuilds once
 * the owner's pose version has changed, so the references they return show new values after a
 * later rebuild.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

ENGINE_COMPONENT(CircleCollider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(PolygonCollider);
ENGINE_COMPONENT(ChainCollider);

namespace {

void ReadSize(AssetReader& in, Vec2& size) {
  in("size", size);
  if (size.x <= 0 || size.y <= 0) in.Fail("size", "must be above 0");
}

// The sign of the cross product tells which way the outline turns at a corner. Either winding
// passes, but a mix of turns does not, nor does a straight corner: its 0 sets both flags.
bool IsConvex(const std::vector<Vec2>& points) {
  bool turnsLeft = false, turnsRight = false;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vec2 corner = points[(index + 1) % points.size()];
    const float turn = Cross(corner - points[index], points[(index + 2) % points.size()] - corner);
    turnsLeft |= turn >= 0;
    turnsRight |= turn <= 0;
  }
  return turnsLeft != turnsRight;
}

}  // namespace

void Collider::Read(AssetReader& in) {
  in("trigger", _isTrigger);
  in("offset", _offset);
  in("friction", _friction);
  if (_friction < 0) in.Fail("friction", "must not be below 0");

  const std::string& layer = in.Owner()->Layer();
  if (!PhysicsWorld::Get().Config().FindLayer(layer)) in.Fail("there is no physics layer \"" + layer + "\"");
}

void Collider::OnEnable() {
  _isInWorld = true;
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
  _isInWorld = false;
  PhysicsWorld::Get().Remove(*this);
}

void Collider::Rejoin() {
  // A change of parent or layer may arrive while the collider is out of the world, and then there
  // is nothing to renew.
  if (!_isInWorld) return;
  // Leaving and joining again brings a new id, so pairs that already touch count as new contacts.
  OnDisable();
  OnEnable();
}

void Collider::SetTrigger(bool value) {
  // `exchange` hands back the old value, so setting the same value again does not disturb current
  // contacts.
  if (std::exchange(_isTrigger, value) != value) Rejoin();
}

const Shape& Collider::WorldShape() const {
  Refresh();
  return _worldShape;
}

const Rect& Collider::Bounds() const {
  Refresh();
  return _bounds;
}

Shape Collider::ShapeAt(const Affine& transform) const {
  Shape shape;
  // The offset is turned and scaled with the object: at scale 2 an offset of (1, 0) shifts the
  // shape by 2.
  Build({transform.X, transform.Y, transform.Point(_offset)}, shape);
  return shape;
}

void Collider::Refresh() const {
  const unsigned version = Owner().PoseVersion();
  // The stored version starts empty, so the first call builds the shape.
  if (_poseVersion == version) return;
  _poseVersion = version;

  const Affine& world = Owner().World();
  // `Build` appends, so without this the points of the last pose would stay in the shape.
  _worldShape.Points.clear();
  Build({world.X, world.Y, world.Point(_offset)}, _worldShape);
  _bounds = _worldShape.Bounds();
}

void CircleCollider::Read(AssetReader& in) {
  Collider::Read(in);
  in("radius", _radius);
  if (_radius <= 0) in.Fail("radius", "must be above 0");
}

void CircleCollider::Build(const Affine& transform, Shape& shape) const {
  shape.Points.push_back(transform.Origin);
  // With a radius of 0.5 and scales of 2 and 1, the result is 1.
  shape.Radius = _radius * std::max(glm::length(transform.X), glm::length(transform.Y));
}

void BoxCollider::Read(AssetReader& in) {
  Collider::Read(in);
  ReadSize(in, _size);
}

void BoxCollider::Build(const Affine& transform, Shape& shape) const {
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    shape.Points.push_back(transform.Point(corner * _size / 2.0f));
  }
}

void CapsuleCollider::Read(AssetReader& in) {
  Collider::Read(in);
  ReadSize(in, _size);
}

void CapsuleCollider::Build(const Affine& transform, Shape& shape) const {
  Vec2 along = transform.Y * _size.y / 2.0f, across = transform.X * _size.x / 2.0f;
  // The longer side of the unscaled size becomes the axis of the capsule.
  if (_size.x > _size.y) std::swap(along, across);
  shape.Radius = glm::length(across);
  // The end points lie one radius inside the ends: size (1, 2) gives radius 0.5 and points 0.5
  // either side of the centre, 2 in all. If uneven scale makes `across` the longer, the reach
  // stops at 0 and both points coincide.
  const Vec2 reach = Normalized(along) * std::max(glm::length(along) - shape.Radius, 0.0f);
  shape.Points.push_back(transform.Origin - reach);
  shape.Points.push_back(transform.Origin + reach);
}

void PolygonCollider::Read(AssetReader& in) {
  Collider::Read(in);
  in.Required("points", _points);
  if (_points.size() < 3 || _points.size() > Shape::MaxHullPoints || !IsConvex(_points)) {
    in.Fail("points", "expected the 3 to 8 corners of a convex polygon");
  }
}

void PolygonCollider::Build(const Affine& transform, Shape& shape) const {
  for (const Vec2 point : _points) shape.Points.push_back(transform.Point(point));
}

void ChainCollider::Read(AssetReader& in) {
  Collider::Read(in);
  in.Required("points", _points);
  if (_points.size() < 2) in.Fail("points", "expected two points or more");
}

void ChainCollider::Build(const Affine& transform, Shape& shape) const {
  shape.IsChain = true;
  for (const Vec2 point : _points) shape.Points.push_back(transform.Point(point));
  // Mirroring in x turns a run of 0, 1, 2 into 0, -1, -2; reversing it restores the order from
  // left to right.
  if (transform.Determinant() < 0) std::ranges::reverse(shape.Points);
}

}  // namespace Engine
