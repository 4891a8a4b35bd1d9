#include "core/shooting/hittable.h"

#include "engine/physics/physics.h"

namespace Core::Shooting {

std::vector<Engine::Ref<IHittable>> FindHittables(Engine::Vec2 center, float radius) {
  std::vector<Engine::Ref<IHittable>> found;
  // An enemy's arrow hangs under its archer, however far it has flown.
  for (const auto& collider : Engine::Physics::OverlapCircle(center, radius, true)) {
    IHittable* target = collider->Owner().GetInParents<IHittable>();
    if (target && std::find(found.begin(), found.end(), target) == found.end()) found.emplace_back(target);
  }
  return found;
}

}  // namespace Core::Shooting
