/*
 * Keeps a Box2D world in line with the game's bodies, colliders and joints. A step brings over
 * poses, then colliders, then joints, pushes settings, velocities and forces, lets Box2D advance,
 * and pulls the results back. Box2D's copies are made when first needed and remembered in maps, so
 * later steps update only what has changed. The solver does not move objects itself: it returns
 * the moves, and the caller places the objects and reports back through `NotePlaced`.
 */
#include "engine/physics/solver.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// Box2D cannot make a shape out of points that are closer than this.
constexpr float SmallestEdge = 4 * b2_linearSlop;

b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

/// A Box2D body has no scale and no mirror image; those go into its shapes.
Affine RigidPart(const Object& object) {
  const Vec2 right = object.Right();
  // The second axis is the first turned by a quarter, not the object's own, which might be scaled
  // or flipped.
  return {right, {-right.y, right.x}, object.Position()};
}

bool IsNear(const Affine& one, const Affine& other) {
  return glm::distance(one.X, other.X) + glm::distance(one.Y, other.Y) + glm::distance(one.Origin, other.Origin) <
         1e-3f;
}

std::vector<b2Vec2> DistinctPoints(const Shape& shape) {
  std::vector<b2Vec2> points;
  for (const Vec2 point : shape.Points) {
    if (points.empty() || b2Distance(points.back(), ToBox(point)) > SmallestEdge) points.push_back(ToBox(point));
  }
  return points;
}

bool HasArea(const std::vector<b2Vec2>& points) {
  float area = 0;
  for (std::size_t index = 2; index < points.size(); ++index) {
    // Adds up triangles fanned out from the first point: a unit square gives 0.5 + 0.5 = 1. Fewer
    // than three points give 0, and the sign depends on the winding, hence the `abs` below.
    area += b2Cross(points[index - 1] - points[0], points[index] - points[0]) / 2;
  }
  return std::abs(area) > SmallestEdge * SmallestEdge;
}

}  // namespace

Solver::Solver(const PhysicsConfig& config) : _config(config), _world(ToBox(config.Gravity)) {
  const b2BodyDef scenery;
  // A static body at the origin, which carries the colliders that have no body of their own.
  _scenery = _world.CreateBody(&scenery);
}

void Solver::Remove(const Rigidbody& body) {
  b2Body* mirror = Find(&body);
  if (!mirror) return;
  // Its fixtures and joints go with it.
  std::erase_if(_colliders, [&](const auto& collider) { return collider.second.Body == &body; });
  // This has to come before `DestroyBody`, which frees the joints that are read here.
  std::erase_if(_joints, [&](const auto& joint) {
    return joint.second->GetBodyA() == mirror || joint.second->GetBodyB() == mirror;
  });
  _world.DestroyBody(mirror);
  _bodies.erase(&body);
}

void Solver::Remove(const Collider& collider) {
  const auto found = _colliders.find(&collider);
  if (found == _colliders.end()) return;
  DropFixtures(found->second);
  _colliders.erase(found);
}

void Solver::Remove(const HingeJoint& joint) {
  if (const auto mirror = _joints.extract(&joint)) _world.DestroyJoint(mirror.mapped());
}

std::vector<Solver::Move> Solver::Step(std::span<Rigidbody* const> bodies, std::span<const ColliderEntry> colliders,
                                       std::span<HingeJoint* const> joints, float deltaTime) {
  // The order matters: a collider needs its body's copy to hang its fixtures on, and a joint needs
  // the copies of both its bodies.
  for (Rigidbody* body : bodies) MirrorPose(*body);
  for (const ColliderEntry& entry : colliders) MirrorCollider(entry);
  for (const HingeJoint* joint : joints) MirrorJoint(*joint);

  bool isAnyMoving = false;
  for (Rigidbody* body : bodies) {
    BodyMirror& mirror = _bodies.at(body);
    Push(*body, mirror);
    isAnyMoving |= mirror.Body->IsAwake();
  }
  // While everything sleeps there is nothing to simulate, and no strides come of it.
  if (!isAnyMoving) return {};

  _world.Step(deltaTime, VelocityIterations, PositionIterations);
  std::vector<Move> moves;
  for (Rigidbody* body : bodies) {
    if (const auto move = Pull(*body, _bodies.at(body))) moves.push_back(*move);
  }
  return moves;
}

void Solver::NotePlaced(const Rigidbody& body) {
  BodyMirror& mirror = _bodies.at(&body);
  // Keeps the pose as the object reports it, not as Box2D has it, because `MirrorPose` compares
  // for exact equality and a rounding difference would look like a move.
  mirror.Position = body.Owner().Position();
  mirror.Right = body.Owner().World().X;
}

std::vector<ContactFinder::Pair> Solver::Pressed() {
  const auto entryOf = [](b2Fixture* fixture) {
    return reinterpret_cast<const ColliderMirror*>(fixture->GetUserData().pointer)->Entry;
  };

  std::vector<ContactFinder::Pair> pairs;
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    const ColliderEntry *one = entryOf(contact->GetFixtureA()), *other = entryOf(contact->GetFixtureB());
    pairs.emplace_back(std::minmax(one, other));  // both point into one list
  }
  std::ranges::sort(pairs);
  // A collider may have several fixtures, and so several contacts with the same partner. With the
  // two in a fixed order and the list sorted, the repeats are neighbours and drop out.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

void Solver::MirrorPose(Rigidbody& body) {
  BodyMirror& mirror = _bodies[&body];
  if (!mirror.Body) {
    b2BodyDef definition;
    // Only a placeholder: enabling has marked the body as changed, so `MirrorSettings` sets the
    // real type before the world steps.
    definition.type = b2_kinematicBody;
    mirror.Body = _world.CreateBody(&definition);
  }

  const Object& object = body.Owner();
  // A body that nobody has moved is left alone, so that it can stay asleep.
  if (object.Position() == mirror.Position && object.World().X == mirror.Right) return;
  mirror.Body->SetTransform(ToBox(object.Position()), ToRadians(object.Rotation()));
  mirror.Body->SetAwake(true);
  NotePlaced(body);
}

void Solver::MirrorCollider(const ColliderEntry& entry) {
  const Collider& collider = *entry.Collider;
  const PhysicsConfig::LayerMask mask = _config.CollisionMask(entry.Layer);
  if (mask == 0 || collider.IsTrigger()) return;
  b2Body* body = Find(entry.Body);
  // Projectiles are not among the solver's bodies, so their colliders get no fixtures.
  if (!body) return;

  const auto [found, isNew] = _colliders.try_emplace(&collider);
  ColliderMirror& mirror = found->second;
  // Refreshed ahead of the early returns below, since entries shift in their list as colliders
  // come and go.
  mirror.Entry = &entry;
  const Object& object = collider.Owner();
  if (!isNew && mirror.PoseVersion == object.PoseVersion()) return;
  mirror.PoseVersion = object.PoseVersion();
  const Affine inBody = entry.Body ? RigidPart(entry.Body->Owner()).Inverse() * object.World() : object.World();
  // A moving body changes the pose version of its colliders but not their place on it, and
  // fixtures need rebuilding only for the latter.
  if (!isNew && IsNear(inBody, mirror.InBody)) return;

  mirror.Body = entry.Body;
  mirror.InBody = inBody;
  // Even for a new collider, which has no fixtures to drop, this marks the body as changed, so
  // that its mass is set again once the new fixtures have altered it.
  DropFixtures(mirror);

  b2FixtureDef definition;
  definition.density = 1;
  definition.friction = collider.Friction();
  definition.filter.categoryBits = 1 << entry.Layer;
  definition.filter.maskBits = mask;
  // Fixtures keep the address of the mirror, so the map must not move its elements while they
  // exist.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&mirror);
  AddFixtures(collider.ShapeAt(inBody), definition, *body, mirror);
}

void Solver::AddFixtures(const Shape& shape, b2FixtureDef definition, b2Body& body, ColliderMirror& mirror) {
  const auto add = [&](const b2Shape& piece) {
    definition.shape = &piece;
    // Box2D copies the shape, so the piece may be a local that dies after the call.
    mirror.Fixtures.push_back(body.CreateFixture(&definition));
  };

  std::vector<b2Vec2> points = DistinctPoints(shape);
  if (shape.IsChain) {
    if (points.size() < 2) return;
    std::ranges::reverse(points);  // Box2D's chains are open on their right-hand side
    b2ChainShape chain;
    // The two extra points carry the line straight on past its ends: with (0, 0) followed by (1,
    // 0), the one before the start is (-1, 0).
    chain.CreateChain(points.data(), static_cast<int>(points.size()), 2.0f * points.front() - points[1],
                      2.0f * points.back() - points[points.size() - 2]);
    return add(chain);
  }

  if (shape.Radius > SmallestEdge) {
    // A rounded hull becomes a circle at each corner plus the plain polygon between them.
    for (const b2Vec2 center : points) {
      b2CircleShape circle;
      circle.m_p = center;
      circle.m_radius = shape.Radius;
      add(circle);
    }
    if (points.size() == 2) {
      // A capsule's middle is a little slim, so that it lies on its two ends and its corners never catch.
      const Vec2 along = Normalized(FromBox(points[1] - points[0]));
      const b2Vec2 side = (shape.Radius - SmallestEdge) * b2Vec2(along.y, -along.x);
      points = {points[0] + side, points[1] + side, points[1] - side, points[0] - side};
    }
  }

  // A lone circle is complete by now, and a hull squashed flat has no polygon that Box2D could
  // build.
  if (!HasArea(points)) return;
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int>(points.size()));
  add(polygon);
}

void Solver::DropFixtures(ColliderMirror& mirror) {
  for (b2Fixture* fixture : mirror.Fixtures) fixture->GetBody()->DestroyFixture(fixture);
  mirror.Fixtures.clear();
  if (mirror.Body) mirror.Body->_isChanged = true;  // Box2D has worked out a mass of its own
}

void Solver::MirrorJoint(const HingeJoint& joint) {
  if (_joints.contains(&joint) || joint.IsBroken()) return;
  const Rigidbody* owner = joint.Owner().Get<Rigidbody>();
  // Checked for null first, because `Find` would answer a null body with the scenery. For the
  // connected body that is what is wanted: a joint without one is pinned to the world.
  b2Body* body = owner ? Find(owner) : nullptr;
  b2Body* connected = Find(joint.ConnectedBody());
  // Nothing is recorded, so the next step tries again.
  if (!body || !connected || body == connected) return;

  b2RevoluteJointDef definition;
  definition.Initialize(connected, body, ToBox(joint.WorldAnchor()));
  _joints[&joint] = _world.CreateJoint(&definition);
}

void Solver::MirrorSettings(const Rigidbody& body, b2Body& mirror) {
  mirror.SetType(body._isKinematic ? b2_kinematicBody : b2_dynamicBody);
  mirror.SetFixedRotation(body._constraints.FreezeRotation);
  mirror.SetAngularDamping(body._angularDrag);
  mirror.SetAwake(true);
  if (body._isKinematic) return;

  // The shapes say how the mass is spread; a body with none turns like a ring of radius 1.
  mirror.ResetMassData();
  const b2Vec2 middle = mirror.GetLocalCenter();
  // Box2D gives the inertia about the body's origin, so the centre's offset is taken out to leave
  // the spread per unit of mass. An inertia of 20, a mass of 4 and a centre 1 away give 20 / 4 - 1
  // = 4. For a body of mass 2 with the same centre, that goes back in as 2 * (4 + 1) = 10.
  const float spread = mirror.GetInertia() > 0 ? mirror.GetInertia() / mirror.GetMass() - middle.LengthSquared() : 1;

  b2MassData mass{body._mass, middle, 0};
  // The point is in the object's space, scale included, while Box2D's body has none, so it goes by
  // way of the world.
  if (body._centerOfMass) mass.center = mirror.GetLocalPoint(ToBox(body.Owner().World().Point(*body._centerOfMass)));
  mass.I = mass.mass * (std::max(spread, SmallestEdge) + mass.center.LengthSquared());
  mirror.SetMassData(&mass);
}

void Solver::Push(Rigidbody& body, BodyMirror& mirror) {
  b2Body& box = *mirror.Body;
  // Settings go first: a change of type clears the forces in Box2D, and a shift of the centre
  // alters the velocity, so what is set below would be spoilt.
  if (std::exchange(body._isChanged, false)) MirrorSettings(body, box);

  body.Constrain();
  box.SetLinearVelocity(ToBox(body._velocity));
  box.SetAngularVelocity(ToRadians(body._angularVelocity));
  for (const Rigidbody::Force& force : body._forces) {
    box.ApplyForce(ToBox(force.Vector), force.Point ? ToBox(*force.Point) : box.GetWorldCenter(), true);
  }
  mirror.StepStart = box.GetPosition();
  mirror.StepStartAngle = box.GetAngle();
}

std::optional<Solver::Move> Solver::Pull(Rigidbody& body, BodyMirror& mirror) {
  b2Body& box = *mirror.Body;
  // Written straight to the field, since `SetVelocity` would mark the body as changed and wake it
  // in every step.
  body._velocity = FromBox(box.GetLinearVelocity());
  body._angularVelocity = ToDegrees(box.GetAngularVelocity());
  body.Constrain();

  // Box2D cannot freeze an axis, so the body is put back on it.
  b2Vec2 position = box.GetPosition();
  // With x frozen, a body that started at 2 and was pushed to 2.3 goes back to 2.
  if (body._constraints.FreezeX) position.x = mirror.StepStart.x;
  if (body._constraints.FreezeY) position.y = mirror.StepStart.y;
  if (position != box.GetPosition()) box.SetTransform(position, box.GetAngle());

  const bool hasTurned = box.GetAngle() != mirror.StepStartAngle;
  if (position == mirror.StepStart && !hasTurned) return std::nullopt;
  // The rotation is passed on only if it has changed, so that the object's own angle is not
  // rewritten for nothing.
  return Move{&body, FromBox(position), hasTurned ? std::optional(ToDegrees(box.GetAngle())) : std::nullopt};
}

b2Body* Solver::Find(const Rigidbody* body) {
  // No body means the scenery, while a body that has not been mirrored gives null; callers have to
  // tell the two apart.
  if (!body) return _scenery;
  const auto found = _bodies.find(body);
  return found == _bodies.end() ? nullptr : found->second.Body;
}

}  // namespace Engine
