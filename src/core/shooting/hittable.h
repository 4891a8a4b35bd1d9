#pragma once

#include "engine/scene/object.h"

namespace Core::Characters {
struct HitData;
}

namespace Core::Shooting {

/// Anything that an arrow or an explosion can hurt: an enemy's body or a trap, but never the hero. It is always a
/// component too, so it can be held by a `Ref` and found with `GetInParents`.
class IHittable {
 public:
  virtual ~IHittable() = default;

  virtual Engine::Object& Transform() const = 0;
  virtual void TakeHit(const Characters::HitData& hitData, Engine::Vec2 hitForceVector) = 0;
};

/// Everything hittable that a circle touches, each once, in the order found.
std::vector<Engine::Ref<IHittable>> FindHittables(Engine::Vec2 center, float radius);

}  // namespace Core::Shooting
