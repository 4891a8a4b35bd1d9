#pragma once

#include <memory>
#include <vector>

#include "common/spawners.h"
#include "core/characters/character_data.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"

namespace Engine {
class Object;
}

namespace Core::GameLoop {
struct EnemyWaveConfigData;
}

namespace Core::Enemies {

class EnemyArrowView;
class EnemyView;

/// Stands a wave's enemies on the ground, to the right of the hero.
class IEnemySpawner : public Common::IMultiplePresetedSpawner<EnemyView, GameLoop::EnemyWaveConfigData> {};

/// An enemy and its stats. A copy stays safe to read after the enemy has died.
struct Enemy {
  Engine::Ref<EnemyView> View;
  std::shared_ptr<Characters::CharacterData> Data;
};

/// Owns the enemies of the wave: their hits, their deaths and their turn.
class IEnemySystem : public Engine::Tracked {
 public:
  /// With true for a headshot.
  Engine::Event<bool> OnEnemyTakeHit;
  /// Inside the death of the wave's last enemy, which may come during the enemies' own turn.
  Engine::Event<> OnAllEnemiesDead;
  // These three carry the enemy's camera target.
  Engine::Event<Engine::Object&> OnEnemyGetTurn;
  Engine::Event<Engine::Object&> OnEnemyStartMove;
  Engine::Event<Engine::Object&> OnEnemyStopMove;
  Engine::Event<> OnAllEnemiesEndTurn;
  Engine::Event<EnemyArrowView&> OnEnemyShoot;

  /// The live enemies, in the order of their turns. A hit can change the list.
  virtual const std::vector<Enemy>& EnemiesData() const = 0;

  /// At each level's start.
  virtual void Initialize() = 0;
  /// Ends the enemies' turn, which cancels its task, and removes all that they have put on the field.
  virtual void Clear() = 0;

  virtual void SpawnEnemies() = 0;
  virtual void ClearDeadEnemies() = 0;
  virtual Engine::Task EnemyTurnAsync() = 0;
  virtual void SetPlayerPosition(Engine::Vec2 position) = 0;
  /// Holds the bodies still and lets arrows into their bones.
  virtual void PrepareEnemiesToPlayerTurn() = 0;
  /// The rightmost, if any stands at or right of x = 0.
  virtual EnemyView* GetFurthestLiveEnemy() const = 0;
};

}  // namespace Core::Enemies
