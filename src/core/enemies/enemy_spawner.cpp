/*
 * Builds a wave's enemies from its rows and places them on the ground relative to the hero.
 * MultipleSpawn walks the rows in order and hands each to Spawn, which creates the view, copies
 * the kind and level into it, prepares its body and adjusts its parts to the boss scale. The
 * returned list holds the views in row order.
 */
#include "core/enemies/enemy_spawner.h"

#include "core/enemies/enemy_view.h"
#include "core/players/player_view.h"
#include "core/terrains/ground_utils.h"

namespace Core::Enemies {
namespace {

using Engine::Vec2;

/// Later rows are drawn in front of earlier ones.
constexpr int FirstSortingOrder = 101;

}  // namespace

std::vector<Engine::Ref<EnemyView>> EnemySpawner::MultipleSpawn() {
  return MultipleSpawn(static_cast<int>(_enemyWaveConfigsData.size()));
}

std::vector<Engine::Ref<EnemyView>> EnemySpawner::MultipleSpawn(int count) {
  std::vector<Engine::Ref<EnemyView>> views;
  const Players::PlayerView* hero = _playerSpawner.PlayerView();
  // Positions are measured from the hero, so without one nothing can be placed and the list stays
  // empty.
  if (!hero) return views;

  for (int index = 0; index < count; ++index) {
    // Asking for more than the wave holds is logged, and the enemies made so far are still
    // returned.
    if (index >= std::ssize(_enemyWaveConfigsData)) {
      Engine::Log::Error("Не возможно заспаунть больше противников, чем указано в конфиге волны");
      break;
    }
    views.push_back(Spawn(_enemyWaveConfigsData[index], hero->Owner().Position(), FirstSortingOrder + index));
  }
  return views;
}

Engine::Ref<EnemyView> EnemySpawner::Spawn(const GameLoop::EnemyWaveConfigData& row, Vec2 heroPosition,
                                           int sortingOrder) const {
  // The row gives an offset from the hero: with the hero at x 4, a PositionX of 10 asks for x 14.
  const Vec2 position = Terrains::GroundUtils::GetPositionOnGround(heroPosition + Vec2(row.PositionX, 0));
  const auto view = row.EnemyConfig->EnemyViewTemplate.Instantiate(&_gameContainer.Container(), position);
  view->EnemyType = row.EnemyConfig->EnemyType;
  view->Level = row.EnemyLevel;
  view->EnemyAttackType = row.EnemyConfig->EnemyAttackType;

  Engine::Rigidbody& rigidbody = *view->EnemyPhysicView->Rigidbody;
  rigidbody.SetVelocity({0, 0});
  // The body can still move up and down, but physics cannot push it sideways or tip it over until
  // these constraints are changed.
  rigidbody.SetConstraints({.FreezeX = true, .FreezeRotation = true});

  // A boss grows, but the shift and the panel's gap stay the same in the world.
  const float scale = row.IsBoss ? _enemiesConfig.BossScaleMultiplier : 1;
  view->Body().SetLocalScale(view->Body().LocalScale() * scale);
  // For a boss of scale 2, a shift of -0.3 becomes -0.15 here, and the doubled body brings it back
  // to -0.3 in the world.
  const Vec2 shift(0, _enemiesConfig.SkeletonDeltaPosition / scale);
  for (Engine::Object* part :
       {&view->SkeletonAnimation->Owner(), view->ArrowPoint.Get(), view->CameraTargetPoint.Get()}) {
    part->SetLocalPosition(part->LocalPosition() + shift);
  }
  view->CharacterPanelPivot->SetLocalPosition(view->CharacterPanelPivot->LocalPosition() / scale);

  view->SkeletonAnimation->SortingOrder = sortingOrder;
  view->CharacterPanel->SetOrder(sortingOrder);
  return view;
}

}  // namespace Core::Enemies
