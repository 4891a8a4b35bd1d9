/*
 * Sweeps triggers and projectiles along their way through a step and adds the pairs that the
 * solver pressed together. `BeginStep` notes where colliders stand, and `EndStep` measures their
 * travel, sweeps the layers that meet and sorts what it found. The ids of touching pairs are kept
 * for one more step, to tell a new touch from a lasting one.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

namespace Engine {

void ContactFinder::BeginStep(std::span<ColliderEntry> colliders) {
  // Anything else keeps its last place, so that a drag by a tween or a skeleton is swept too.
  for (ColliderEntry& entry : colliders) {
    if (!entry.Center || entry.IsOnProjectile) entry.Center = entry.Collider->Bounds().Center();
  }
}

std::vector<Contact> ContactFinder::EndStep(std::span<ColliderEntry> colliders, std::span<const Pair> pressed,
                                            const PhysicsConfig& config) {
  for (Group& group : _byLayer) group.clear();
  for (ColliderEntry& entry : colliders) {
    const Rect& bounds = entry.Collider->Bounds();
    // Needs the `Center` that `BeginStep` fills in for an entry that has none yet.
    entry.Travel = bounds.Center() - *entry.Center;
    entry.Center = bounds.Center();
    entry.Swept = SweptBounds(bounds, entry.Travel);
    _byLayer[entry.Layer].push_back(&entry);
  }

  for (int layer = 0; layer < config.LayerCount(); ++layer) {
    // Starting at `layer` visits each pair of layers once.
    for (int other = layer; other < config.LayerCount(); ++other) {
      if (config.Meet(layer, other)) SweepGroups(_byLayer[layer], _byLayer[other]);
    }
  }
  for (const auto& [one, other] : pressed) {
    // The solver's pairs count as met at the end of the step, and are reported only when new.
    if (NoteTouch(*one, *other)) _found.push_back({one->Collider, other->Collider, 1, false, true});
  }

  // `NoteTouch` searches this list by halves in the next step, which needs it sorted.
  std::ranges::sort(_touching);
  std::swap(_touching, _touchedBefore);
  _touching.clear();

  // At equal shares triggers come before solid contacts, as false sorts before true.
  std::ranges::stable_sort(_found, {},
                           [](const Contact& contact) { return std::pair(contact.Share, !contact.IsTrigger); });
  return std::exchange(_found, {});
}

void ContactFinder::SweepGroups(const Group& group, const Group& others) {
  for (std::size_t index = 0; index < group.size(); ++index) {
    // Within one group, starting past `index` keeps a collider from meeting itself and a pair from
    // being swept twice.
    for (std::size_t other = &group == &others ? index + 1 : 0; other < others.size(); ++other) {
      if (Touch(group[index]->Swept, others[other]->Swept)) SweepPair(*group[index], *others[other]);
    }
  }
}

void ContactFinder::SweepPair(const ColliderEntry& one, const ColliderEntry& other) {
  const bool isTrigger = one.Collider->IsTrigger() || other.Collider->IsTrigger();
  if (!isTrigger && !one.IsOnProjectile && !other.IsOnProjectile) return;  // the solver's business
  // This also skips two colliders that both have no body, since null equals null.
  if (one.Body.Get() == other.Body.Get()) return;

  // Only relative motion matters: travels of (3, 0) and (1, 0) become a sweep of (2, 0).
  const auto share = one.Collider->WorldShape().Sweep(one.Travel - other.Travel, other.Collider->WorldShape());
  if (!share) return;
  const bool isNew = NoteTouch(one, other);
  if (isNew || !isTrigger) _found.push_back({one.Collider, other.Collider, *share, isTrigger, isNew});
}

bool ContactFinder::NoteTouch(const ColliderEntry& one, const ColliderEntry& other) {
  // The smaller id goes in the upper half, so ids 7 and 3 make the same key in either order.
  const std::uint64_t pair = std::uint64_t{std::min(one.Id, other.Id)} << 32 | std::max(one.Id, other.Id);
  _touching.push_back(pair);
  return !std::ranges::binary_search(_touchedBefore, pair);
}

}  // namespace Engine
