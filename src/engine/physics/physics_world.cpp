/*
 * Runs the physics of a frame. A step moves the solver's bodies first, then the projectiles, and
 * then hands out the contacts found. Whatever moves leaves a stride with its pose before and
 * after, and the later stages work from that: contact delivery sets a projectile back to its point
 * of entry, and drawing swaps bodies between the simulated pose and the shown one. Poses are
 * swapped only where they are still the expected ones, so a change made by game code wins.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/solver.h"

namespace Engine {
namespace {

// Counts the object itself and its ancestors: a root gives 1, its child 2.
int DepthOf(const Solver::Move& move) {
  int depth = 0;
  for (const Object* object = &move.Body->Owner(); object; object = object->Parent()) ++depth;
  return depth;
}

/// Tells the components on a collider's object, and on its body's, what has touched it.
void Notify(Collider& collider, Collider& other, bool isTrigger) {
  const auto notify = [&](const Object& object) {
    // By index, since a handler may add a component.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
      Component& component = *object.Components()[index];
      if (component.IsLive()) isTrigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(other);
    }
  };

  const Rigidbody* body = collider.AttachedBody();
  notify(collider.Owner());
  // A body on the collider's own object has been told already, and must not hear of the same
  // contact twice.
  if (body && &body->Owner() != &collider.Owner()) notify(body->Owner());
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsConfig& PhysicsWorld::Config() {
  // Only the address is kept, so the loaded config has to outlive this world.
  if (!_config) _config = &LoadConfig<PhysicsConfig>("configs/physics_config");
  return *_config;
}

Solver& PhysicsWorld::GetSolver() {
  if (!_solver) _solver = std::make_unique<Solver>(Config());
  return *_solver;
}

void PhysicsWorld::Add(Rigidbody& body) { (body.IsProjectile() ? _projectiles : _bodies).push_back(&body); }

void PhysicsWorld::Add(Collider& collider) {
  const std::optional<int> layer = Config().FindLayer(collider.Owner().Layer());
  if (!layer)
    return Log::Error("{}: there is no physics layer \"{}\"", collider.Owner().Name(), collider.Owner().Layer());
  Rigidbody* body = collider.AttachedBody();
  // The layer's number is fixed here. A later change of the object's layer does not reach the
  // entry, which is why `StillMeet` looks the names up again.
  _colliders.push_back({&collider, body, *layer, ++_lastId, body && body->IsProjectile()});
}

void PhysicsWorld::Add(HingeJoint& joint) { _joints.push_back(&joint); }

void PhysicsWorld::Remove(Rigidbody& body) {
  // The list is picked by the same flag as in `Add`, so the flag must not change while the body is
  // registered.
  std::erase(body.IsProjectile() ? _projectiles : _bodies, &body);
  if (_solver) _solver->Remove(body);
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(_colliders, [&](const ColliderEntry& entry) { return entry.Collider == &collider; });
  if (_solver) _solver->Remove(collider);
}

void PhysicsWorld::Remove(HingeJoint& joint) {
  std::erase(_joints, &joint);
  if (_solver) _solver->Remove(joint);
}

void PhysicsWorld::Step(float deltaTime) {
  // Cleared before the early return, so that a step with nothing to move leaves no old strides for
  // `Interpolate` to replay.
  _strides.clear();
  if (_bodies.empty() && _projectiles.empty()) return;

  _contactFinder.BeginStep(_colliders);
  MoveBodies(deltaTime);
  MoveProjectiles(deltaTime);
  for (const Contact& contact : _contactFinder.EndStep(_colliders, GetSolver().Pressed(), Config())) Deliver(contact);
}

void PhysicsWorld::MoveBodies(float deltaTime) {
  std::vector<Solver::Move> moves = GetSolver().Step(_bodies, _colliders, _joints, deltaTime);
  // Forces last for one step: when a frame takes several, the first one uses them up.
  for (Rigidbody* body : _bodies) body->_forces.clear();

  std::ranges::stable_sort(moves, {}, DepthOf);  // parents first, or they would carry their children off
  for (const Solver::Move& move : moves) {
    const Pose from = PoseOf(*move.Body);
    move.Body->Owner().SetPosition(move.Position);
    if (move.Rotation) move.Body->Owner().SetRotation(*move.Rotation);
    // Without this the solver would take its own move for one made by the game, and would set the
    // body's transform and wake it again in the next step.
    _solver->NotePlaced(*move.Body);
    // `Shown` starts out equal to `To`, so `RestorePoses` changes nothing until `Interpolate` has
    // run.
    _strides.push_back({move.Body, from, PoseOf(*move.Body), PoseOf(*move.Body)});
  }
}

void PhysicsWorld::MoveProjectiles(float deltaTime) {
  for (Rigidbody* body : _projectiles) {
    if (!body->IsKinematic()) {
      const Pose from = PoseOf(*body);
      body->Fly(Config().Gravity, deltaTime);
      _strides.push_back({body, from, PoseOf(*body), PoseOf(*body)});
    }
    body->_forces.clear();
  }
}

void PhysicsWorld::Deliver(const Contact& contact) {
  if (!StillMeet(contact)) return;
  Collider &one = *contact.One, &other = *contact.Other;
  Stride* const flights[] = {FlightOf(one), FlightOf(other)};
  // The projectile was stopped by an earlier contact of this step, so it never got as far as this
  // one.
  if (std::ranges::any_of(flights, [](const Stride* flight) { return flight && flight->IsCutShort; })) return;

  for (Stride* flight : flights) {
    // Handlers see the projectile where it touched: on a stride from x = 0 to x = 10, a share of
    // 0.3 puts it at 3.
    if (flight) ReplacePose(*flight->Body, flight->To, flight->At(contact.Share));
  }

  if (contact.IsNew) {
    Notify(one, other, contact.IsTrigger);
    Notify(other, one, contact.IsTrigger);
  }

  for (Stride* flight : flights) {
    if (!flight) continue;
    Rigidbody& body = *flight->Body;
    // A trigger lets the projectile fly on to its end, unless a handler has made it kinematic, as
    // an arrow that sticks would be. The velocity is cleared only now, after the handlers have had
    // a chance to read it.
    flight->IsCutShort = !contact.IsTrigger || body.IsKinematic();
    if (!contact.IsTrigger) body.SetVelocity(Vec2(0));
    if (!flight->IsCutShort) ReplacePose(body, flight->At(contact.Share), flight->To);
  }
}

bool PhysicsWorld::StillMeet(const Contact& contact) {
  // An earlier handler may have switched either of them off, or moved it to another layer.
  if (!contact.One || !contact.Other || !contact.One->IsLive() || !contact.Other->IsLive()) return false;
  const std::optional<int> layer = Config().FindLayer(contact.One->Owner().Layer());
  const std::optional<int> otherLayer = Config().FindLayer(contact.Other->Owner().Layer());
  return layer && otherLayer && Config().Meet(*layer, *otherLayer);
}

PhysicsWorld::Stride* PhysicsWorld::FlightOf(const Collider& collider) {
  const Rigidbody* body = collider.AttachedBody();
  if (!body || !body->IsProjectile()) return nullptr;
  // A kinematic projectile leaves no stride and so has no flight. The pointer leads into
  // `_strides` and holds only until that list is next changed.
  const auto found = std::ranges::find_if(_strides, [&](const Stride& stride) { return stride.Body.Get() == body; });
  return found == _strides.end() ? nullptr : &*found;
}

void PhysicsWorld::RestorePoses() {
  for (const Stride& stride : _strides) {
    if (stride.Body && !stride.IsCutShort) ReplacePose(*stride.Body, stride.Shown, stride.To);
  }
}

void PhysicsWorld::Interpolate(float share) {
  _stepShare = share;
  for (Stride& stride : _strides) {
    // The body is expected at `To`, which is why `RestorePoses` has to come first in a frame: a
    // body still at its old shown pose would be taken for one that the game has moved.
    stride.Shown = stride.At(share);
    if (stride.Body && !stride.IsCutShort) ReplacePose(*stride.Body, stride.To, stride.Shown);
  }
}

PhysicsWorld::Pose PhysicsWorld::Stride::At(float share) const {
  return {Lerp(From.Position, To.Position, share), From.Rotation + DeltaAngle(From.Rotation, To.Rotation) * share};
}

PhysicsWorld::Pose PhysicsWorld::PoseOf(const Rigidbody& body) {
  return {body.Owner().LocalPosition(), body.Owner().LocalRotation()};
}

void PhysicsWorld::ReplacePose(Rigidbody& body, const Pose& expected, const Pose& pose) {
  Object& object = body.Owner();
  if (object.LocalPosition() == expected.Position) object.SetLocalPosition(pose.Position);
  if (object.LocalRotation() == expected.Rotation) object.SetLocalRotation(pose.Rotation);
}

}  // namespace Engine
