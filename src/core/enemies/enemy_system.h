/*
 * Declares the system that runs a wave of enemies: it spawns them, takes their hits, plays their
 * turn and waits for their shots. EnemyTurnAsync lets them act one after another, while hits and
 * frame updates arrive through events and may change the same data between two steps of that turn.
 * The parts meet in shared state: the list of the living, the data behind each entry, and the
 * fields of the current shot, which the attack waits on and Update settles. Work started during a
 * turn belongs to _turn, so that Clear can end it.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "common/utils/rect_stack.h"
#include "core/character_statuses/configs.h"
#include "core/character_statuses/interfaces.h"
#include "core/characters/configs.h"
#include "core/damage_texts/interfaces.h"
#include "core/effects/configs.h"
#include "core/enemies/configs.h"
#include "core/enemies/interfaces.h"
#include "core/players/interfaces.h"
#include "core/shooting/configs.h"
#include "core/storage/interfaces.h"
#include "engine/tween/tween.h"
#include "meta/sounds/interfaces.h"

namespace Core::Shooting {
class ProjectileView;
}

namespace Core::Enemies {

/// The enemies of the wave, from their spawning to their deaths.
///
/// An enemy can die at almost any moment: inside another hit on it, of its own burn, or under a late trap while it
/// walks. So whatever works on one holds its own copy of the `Enemy`, and asks `IsAlive` after every wait.
class EnemySystem : public IEnemySystem {
 public:
  EnemySystem(IEnemySpawner& enemySpawner, DamageTexts::IDamageTextSystem& damageTextSystem,
              Common::IFrameCycle& frameCycle, Players::IPlayerSystem& playerSystem,
              CharacterStatuses::ICharacterStatusSystem& characterStatusSystem,
              Storage::IDataStorageSystem& dataStorageSystem, Players::IPlayerHealer& playerHealer,
              Meta::Sounds::ISoundsSystem& soundsSystem, DamageTexts::IMultiKillCounter& multiKillCounter,
              const EnemiesConfig& enemiesConfig, const Effects::EffectsConfig& effectsConfig,
              const Characters::CharactersConfig& charactersConfig,
              const CharacterStatuses::CharacterStatusesConfig& characterStatusesConfig,
              const Shooting::ShootingConfig& shootingConfig);

  const std::vector<Enemy>& EnemiesData() const override { return _enemiesData; }
  void Initialize() override;
  void Clear() override;
  void SpawnEnemies() override;
  void ClearDeadEnemies() override;
  // Owned by the scope, so Clear can stop a turn halfway.
  Engine::Task EnemyTurnAsync() override { return _turn.Own(PlayTurnAsync()); }
  // Walks, aiming and facing all measure from this point, so it must be set before the enemies'
  // turn starts.
  void SetPlayerPosition(Engine::Vec2 position) override { _playerPosition = position; }
  void PrepareEnemiesToPlayerTurn() override;
  EnemyView* GetFurthestLiveEnemy() const override;

 private:
  // enemy_system.cpp
  void AddEnemy(EnemyView& view, const EnemyConfig& config);
  void Update(float deltaTime);
  // The turn looks at this between enemies, so the one that struck the fatal blow still finishes
  // its own action.
  void SetPlayerDead() { _isPlayerDead = true; }
  static bool IsAlive(const Enemy& enemy);
  void Play(const Enemy& enemy, Characters::CharacterAnimationType type) const;
  void RefreshStatusesPanel(const Enemy& enemy) const;

  // enemy_system_hits.cpp
  void EnemyTakeHit(EnemyView& view, const Characters::HitData& hitData, Engine::Vec2 hitForceVector);
  // Must run before the damage is taken off, as it works out the health before and after from the
  // current value.
  void SetCanFall(const Enemy& enemy, int damage) const;
  void SurviveHit(const Enemy& enemy, const Characters::HitData& hitData, int damage);
  // Deals its damage through EnemyTakeHit, so the enemy may be dead when it returns.
  void DoLightingStrike(EnemyView& view, float chance, int damage);
  void DoKnockback(EnemyView& view, float chance, float distance) const;
  // `enemy` must be the caller's own copy: the matching entry of _enemiesData is erased halfway
  // through.
  void EnemyDeath(const Enemy& enemy);
  void ShowDamage(const EnemyView& view, const Characters::HitData& hitData, int damage);

  // enemy_system_turn.cpp
  Engine::Task PlayTurnAsync();
  // The coroutines take Enemy by value, since a reference could dangle once they are suspended.
  static Engine::Task LandAsync(Enemy enemy);
  Engine::Task ActAsync(Enemy enemy);
  // Ticks the statuses once, and leaves the sum of freezes and the stun in the enemy's data for
  // the walk and the attack to read.
  void ApplyStatuses(const Enemy& enemy);
  Engine::Task EnemyMoveToPlayerAsync(Enemy enemy);
  /// A walk by `deltaMove` along x. Unless it `facesWalk`, the enemy keeps facing the hero, as in a step back.
  Engine::Task EnemyMoveAsync(Enemy enemy, float deltaMove, bool facesWalk = false);
  Engine::Tween StandUp(Engine::Object& body) const;
  void StartWalking(const Enemy& enemy);
  void StopWalkSound();

  // enemy_system_attacks.cpp
  using AnimationEventHandler = std::function<void(const std::string&)>;
  Engine::Task EnemyAttackAsync(Enemy enemy);
  Engine::Task PlayAttackAsync(Enemy enemy, Characters::CharacterAnimationType type, AnimationEventHandler onEvent);
  Engine::Task MeleeEnemyAttackAsync(Enemy enemy);
  void Strike(const Enemy& enemy) const;
  Engine::Task RangeEnemyAttackAsync(Enemy enemy);
  // Also settles _needMiss and the enemy's run of misses, so it is to be called once for a shot.
  Engine::Vec2 ChooseShootVelocity(Characters::CharacterData& data, Engine::Vec2 direction, float angle);
  // Runs until it is cancelled or the view is gone; it does not end with the shot.
  Engine::Task EnemyAiming(Engine::Ref<EnemyView> view, Engine::Vec2 shootVelocity) const;
  void ReleaseArrow(const Enemy& enemy, Engine::Vec2 direction, Engine::Vec2 shootVelocity);
  void ArrowHit(Shooting::ProjectileView& arrow, Engine::Object& hitted);
  void WatchArrow(float deltaTime);
  void StopWatchingArrow();

  IEnemySpawner& _enemySpawner;
  DamageTexts::IDamageTextSystem& _damageTextSystem;
  Common::IFrameCycle& _frameCycle;
  Players::IPlayerSystem& _playerSystem;
  CharacterStatuses::ICharacterStatusSystem& _characterStatusSystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  Players::IPlayerHealer& _playerHealer;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  DamageTexts::IMultiKillCounter& _multiKillCounter;
  const EnemiesConfig& _enemiesConfig;
  const Effects::EffectsConfig& _effectsConfig;
  const Characters::CharactersConfig& _charactersConfig;
  const CharacterStatuses::CharacterStatusesConfig& _characterStatusesConfig;
  const Shooting::ShootingConfig& _shootingConfig;

  // The living alone. A death erases its entry at once, so no loop that can deal damage may run
  // over this list directly.
  std::vector<Enemy> _enemiesData;
  std::vector<Engine::Ref<EnemyView>> _deadEnemies;
  Common::RectStack _panelStack;
  Engine::Vec2 _playerPosition{0};
  // Set by the player's death and lowered again by Initialize.
  bool _isPlayerDead = false;
  bool _isWalkSoundPlaying = false;

  // The shot that the turn waits for.
  Engine::Ref<EnemyArrowView> _enemyArrow;
  // Concerns the shot rather than the whole turn: ReleaseArrow lowers it, StopWatchingArrow raises
  // it, and the shooter's attack polls it.
  bool _isTurnEnded = false;
  bool _needMiss = false;
  // Grows while no arrow is flying, whether it has landed or is gone.
  float _afterArrowHitTimer = 0;
  // Grows from the release on, but just for a shot meant to miss.
  float _afterShootTimer = 0;

  Engine::Scope _turn;
};

}  // namespace Core::Enemies
