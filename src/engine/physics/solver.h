#pragma once

#include <box2d/box2d.h>

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/hinge_joint.h"

namespace Engine {

/// Lets Box2D move the bodies that push each other. The components are the truth; this keeps a mirror of them that is
/// brought up to date before each step. Triggers and projectiles are not in it.
class Solver {
 public:
  /// Where a step has put a body.
  struct Move {
    Rigidbody* Body;
    Vec2 Position;
    std::optional<float> Rotation;
  };

  explicit Solver(const PhysicsConfig& config);

  void Remove(const Rigidbody& body);
  void Remove(const Collider& collider);
  void Remove(const HingeJoint& joint);

  /// Gives the bodies their new velocities. Their objects are the caller's to move, who then calls `NotePlaced`.
  std::vector<Move> Step(std::span<Rigidbody* const> bodies, std::span<const ColliderEntry> colliders,
                         std::span<HingeJoint* const> joints, float deltaTime);
  void NotePlaced(const Rigidbody& body);

  /// The colliders that press on each other after the last step, each pair once. Good until the colliders change.
  std::vector<ContactFinder::Pair> Pressed();

 private:
  struct BodyMirror {
    b2Body* Body = nullptr;
    Vec2 Position{0}, Right{1, 0};  // of the object, when the two last agreed
    b2Vec2 StepStart{0, 0};
    float StepStartAngle = 0;
  };

  struct ColliderMirror {
    std::vector<b2Fixture*> Fixtures;
    Rigidbody* Body = nullptr;
    Affine InBody;
    unsigned PoseVersion = 0;
    const ColliderEntry* Entry = nullptr;
  };

  void MirrorPose(Rigidbody& body);
  void MirrorCollider(const ColliderEntry& entry);
  void MirrorJoint(const HingeJoint& joint);
  void MirrorSettings(const Rigidbody& body, b2Body& mirror);
  void Push(Rigidbody& body, BodyMirror& mirror);
  std::optional<Move> Pull(Rigidbody& body, BodyMirror& mirror);
  void AddFixtures(const Shape& shape, b2FixtureDef definition, b2Body& body, ColliderMirror& mirror);
  void DropFixtures(ColliderMirror& mirror);
  /// The world's own body for none, and null for a body that is not mirrored.
  b2Body* Find(const Rigidbody* body);

  const PhysicsConfig& _config;
  b2World _world;
  b2Body* _scenery;

  // For looking up only: their order differs from run to run.
  std::unordered_map<const Rigidbody*, BodyMirror> _bodies;
  std::unordered_map<const Collider*, ColliderMirror> _colliders;
  std::unordered_map<const HingeJoint*, b2Joint*> _joints;
};

}  // namespace Engine
