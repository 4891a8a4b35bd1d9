/*
 * Tells whether an enemy's arrow may still hit an object, comparing by identity, so that two like
 * objects count separately.
 */
#include "core/enemies/enemy_arrow_view.h"

#include <algorithm>

namespace Core::Enemies {

ENGINE_COMPONENT(EnemyArrowView);

bool EnemyArrowView::CanHit(const Engine::Object& go) const {
  return !IsLastHitDone && std::ranges::none_of(HittedThroughGOs, [&](const auto& hit) { return hit.Get() == &go; });
}

}  // namespace Core::Enemies
