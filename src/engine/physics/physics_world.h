#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/module.h"
#include "engine/physics/contacts.h"

namespace Engine {

class HingeJoint;
class Solver;

/// Every live body, collider and joint, in the order in which they came to life. A frame calls `RestorePoses`, then
/// `Step` any number of times, then `Interpolate`.
class PhysicsWorld : public Module<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// Loaded on first use. Throws `AssetError`.
  const PhysicsConfig& Config();

  void Add(Rigidbody& body);
  void Add(Collider& collider);
  void Add(HingeJoint& joint);
  void Remove(Rigidbody& body);
  void Remove(Collider& collider);
  void Remove(HingeJoint& joint);
  std::span<const ColliderEntry> Colliders() const { return _colliders; }

  /// Puts bodies back where the last step left them, unless the game has moved them since.
  void RestorePoses();
  /// Moves everything, and then delivers the contacts.
  void Step(float deltaTime);
  /// Shows bodies at a share of their way through the last step.
  void Interpolate(float share);
  float StepShare() const { return _stepShare; }

 private:
  struct Pose {
    Vec2 Position;
    float Rotation;
  };

  /// What the last step did to one body, in its parent's space.
  struct Stride {
    Ref<Rigidbody> Body;
    Pose From, To, Shown;
    bool IsCutShort = false;  // a projectile that did not get to the end

    Pose At(float share) const;
  };

  static Pose PoseOf(const Rigidbody& body);
  /// Changes the position and the rotation, each only if it is still the expected one.
  static void ReplacePose(Rigidbody& body, const Pose& expected, const Pose& pose);

  Solver& GetSolver();
  void MoveBodies(float deltaTime);
  void MoveProjectiles(float deltaTime);
  void Deliver(const Contact& contact);
  bool StillMeet(const Contact& contact);
  Stride* FlightOf(const Collider& collider);

  const PhysicsConfig* _config = nullptr;
  std::unique_ptr<Solver> _solver;
  ContactFinder _contactFinder;

  std::vector<Rigidbody*> _bodies, _projectiles;
  std::vector<ColliderEntry> _colliders;
  std::vector<HingeJoint*> _joints;
  std::uint32_t _lastId = 0;

  std::vector<Stride> _strides;
  float _stepShare = 0;
};

}  // namespace Engine
