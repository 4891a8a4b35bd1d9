#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"

namespace Engine {

/// A live collider, as the physics world knows it.
struct ColliderEntry {
  Engine::Collider* Collider;
  Ref<Rigidbody> Body;
  int Layer;
  std::uint32_t Id;  // new whenever the collider joins the world
  bool IsOnProjectile;

  std::optional<Vec2> Center{};  // where the last step left it
  Vec2 Travel{0};                // how far it came in that step
  Rect Swept{};
};

/// Two colliders that touched during a step.
struct Contact {
  Ref<Collider> One, Other;
  float Share;  // of the step
  bool IsTrigger;
  bool IsNew;  // else it is a projectile that has to be stopped again
};

/// Finds what met what. Box2D's sensors look only at where a step ends, which lets an arrow through a rope, and never
/// at two kinematic bodies; so triggers and projectiles are swept here along their whole way.
class ContactFinder {
 public:
  using Pair = std::pair<const ColliderEntry*, const ColliderEntry*>;

  /// Before anything moves.
  void BeginStep(std::span<ColliderEntry> colliders);
  /// After everything has moved: the contacts in the order in which they happened. `pressed` are the solver's.
  std::vector<Contact> EndStep(std::span<ColliderEntry> colliders, std::span<const Pair> pressed,
                               const PhysicsConfig& config);

 private:
  using Group = std::vector<const ColliderEntry*>;

  void SweepGroups(const Group& group, const Group& others);
  void SweepPair(const ColliderEntry& one, const ColliderEntry& other);
  /// Notes that two colliders touch, and says whether that is news.
  bool NoteTouch(const ColliderEntry& one, const ColliderEntry& other);

  std::array<Group, PhysicsConfig::MaxLayers> _byLayer;
  std::vector<std::uint64_t> _touching, _touchedBefore;  // pairs of ids; the second is sorted
  std::vector<Contact> _found;
};

}  // namespace Engine
