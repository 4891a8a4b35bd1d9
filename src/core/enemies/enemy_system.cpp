/*
 * Keeps the list of living enemies and ties it to the rest of the game. SpawnEnemies turns spawned
 * views into pairs of view and shared data; from then on hits arrive through the view's event,
 * while Update follows the shot and places the health panels every frame. The killed move from
 * _enemiesData to _deadEnemies, so corpses can be cleared without touching the living. Initialize
 * must come before a wave is played, and Clear undoes its subscriptions and empties both lists.
 */
#include "core/enemies/enemy_system.h"

#include "core/enemies/enemy_view.h"
#include "engine/core/random.h"

namespace Core::Enemies {

using Characters::CharacterData;

EnemySystem::EnemySystem(IEnemySpawner& enemySpawner, DamageTexts::IDamageTextSystem& damageTextSystem,
                         Common::IFrameCycle& frameCycle, Players::IPlayerSystem& playerSystem,
                         CharacterStatuses::ICharacterStatusSystem& characterStatusSystem,
                         Storage::IDataStorageSystem& dataStorageSystem, Players::IPlayerHealer& playerHealer,
                         Meta::Sounds::ISoundsSystem& soundsSystem, DamageTexts::IMultiKillCounter& multiKillCounter,
                         const EnemiesConfig& enemiesConfig, const Effects::EffectsConfig& effectsConfig,
                         const Characters::CharactersConfig& charactersConfig,
                         const CharacterStatuses::CharacterStatusesConfig& characterStatusesConfig,
                         const Shooting::ShootingConfig& shootingConfig)
    : _enemySpawner(enemySpawner),
      _damageTextSystem(damageTextSystem),
      _frameCycle(frameCycle),
      _playerSystem(playerSystem),
      _characterStatusSystem(characterStatusSystem),
      _dataStorageSystem(dataStorageSystem),
      _playerHealer(playerHealer),
      _soundsSystem(soundsSystem),
      _multiKillCounter(multiKillCounter),
      _enemiesConfig(enemiesConfig),
      _effectsConfig(effectsConfig),
      _charactersConfig(charactersConfig),
      _characterStatusesConfig(characterStatusesConfig),
      _shootingConfig(shootingConfig) {}

void EnemySystem::Initialize() {
  _frameCycle.OnUpdate.Add(this, &EnemySystem::Update);
  _playerSystem.OnPlayerDeath.Add(this, &EnemySystem::SetPlayerDead);
  // A flag left over from the last run would make PlayTurnAsync break off before its first enemy
  // acts.
  _isPlayerDead = false;
}

void EnemySystem::Clear() {
  _frameCycle.OnUpdate.Remove(this, &EnemySystem::Update);
  _playerSystem.OnPlayerDeath.Remove(this, &EnemySystem::SetPlayerDead);

  // The turn's tasks and tweens work on the views destroyed below, so they are ended first.
  _turn.End();
  StopWalkSound();
  StopWatchingArrow();
  _multiKillCounter.ResetKills();
  _damageTextSystem.Clear();

  for (const Enemy& enemy : _enemiesData) {
    // The status system knows an enemy by its data, so this is done even where the view is already
    // gone.
    _characterStatusSystem.RemoveCharacterFromSystem(enemy.Data.get());
    if (!enemy.View) continue;
    // It stays in the scene until the frame ends, and must neither take a hit nor deal one meanwhile.
    enemy.View->OnTakeHit.RemoveAll(this);
    enemy.View->SkeletonAnimation->OnEvent.RemoveAll(this);
    enemy.View->Owner().Destroy();  // with its arrow, if one is in the air
  }
  _enemiesData.clear();
  ClearDeadEnemies();
}

// Destroys the bodies that EnemyDeath left in the scene. A reference may be empty by now if its
// corpse was destroyed in some other way.
void EnemySystem::ClearDeadEnemies() {
  for (const auto& corpse : _deadEnemies) {
    if (corpse) corpse->Owner().Destroy();
  }
  _deadEnemies.clear();
}

void EnemySystem::SpawnEnemies() {
  for (const auto& view : _enemySpawner.MultipleSpawn()) {
    if (const EnemyConfig* config = _enemiesConfig.GetEnemyConfig(view->EnemyType)) {
      AddEnemy(*view, *config);
    } else {
      // Without a config there is no health or damage to give it, so the view is removed rather
      // than left standing outside the list.
      view->Owner().Destroy();
    }
  }
}

void EnemySystem::AddEnemy(EnemyView& view, const EnemyConfig& config) {
  const EnemyLevelConfigData& level = config.GetLevelConfigData(view.Level);
  // Gives enemies of one type different reaches: with an AttackDistance of 5 and a delta of 1,
  // this one stops somewhere between 4 and 6 from the hero.
  const float reachSpread = Engine::Random::Range(-config.DeltaAttackDistance, config.DeltaAttackDistance);
  // Shared, so that a copy of the Enemy held by a running task sees later changes of health, and
  // can still read them after the entry is erased.
  const auto data = std::make_shared<CharacterData>(CharacterData{
      .MaxHealth = level.Health,
      .Health = level.Health,
      .Defense = level.Defense,
      .MoveDistance = config.MoveDistance,
      .MoveSpeed = config.MoveSpeed,
      .MoveAnimationSpeedCoef = config.MoveAnimationSpeedCoef,
      .AttackDistance = config.AttackDistance + reachSpread,
      .Damage = level.Damage,
      .CritChance = config.CritChance,
      .CritDamageMultiplier = config.CritDamageMultiplier,
      .MissChance = config.MissChance,
      .ExtraShootHeightCoefByY = config.ExtraShootHeightCoefByY,
  });

  view.OnTakeHit.Add(this, &EnemySystem::EnemyTakeHit);
  view.CharacterPanel->HealthPanel->SetCharacter(_charactersConfig.EnemyHealthFillSprite, *data);
  view.EnemyPhysicView->SetBloodEffect(_effectsConfig.GetEffectTemplate(Effects::EffectType::Blood));
  _enemiesData.push_back({&view, data});
  _characterStatusSystem.AddCharacterToSystem(*data);
}

void EnemySystem::Update(float deltaTime) {
  WatchArrow(deltaTime);

  // The panels stay upright and in place while the bodies tilt or fall, and in a crowd they make room for each other.
  _panelStack.Clear();
  for (const Enemy& enemy : _enemiesData) {
    Characters::CharacterPanel& panel = *enemy.View->CharacterPanel;
    panel.Owner().SetRotation(0);
    panel.Owner().SetPosition(enemy.View->CharacterPanelPivot->Position() + _enemiesConfig.DeltaHealthPanelPosition);
    panel.GlideToLift(_panelStack.Add(panel.Footprint()), deltaTime);
  }
}

// Pins the living in place while the player aims. The first hit lifts this for its target:
// EnemyTakeHit makes the body dynamic again and SetCanFall replaces the constraints.
void EnemySystem::PrepareEnemiesToPlayerTurn() {
  for (const Enemy& enemy : _enemiesData) {
    EnemyPhysicView& body = *enemy.View->EnemyPhysicView;
    body.Rigidbody->SetKinematic(true);
    body.Rigidbody->SetConstraints({.FreezeX = true, .FreezeY = true, .FreezeRotation = true});
    body.SetBonesTrigger(true);
  }
}

// Picks the living enemy with the greatest x, or null if there is none. The search starts from 0,
// so one at a negative x is not considered, and a tie goes to the later in the list: of 12, 30 and
// 30 it returns the third.
EnemyView* EnemySystem::GetFurthestLiveEnemy() const {
  EnemyView* furthest = nullptr;
  float furthestX = 0;
  for (const Enemy& enemy : _enemiesData) {
    const float x = enemy.View->Body().Position().x;
    if (x < furthestX) continue;
    furthest = enemy.View;
    furthestX = x;
  }
  return furthest;
}

// Both halves count: a corpse keeps its view but has no health, and an enemy removed by Clear
// loses its view with its health intact.
bool EnemySystem::IsAlive(const Enemy& enemy) { return enemy.View && enemy.Data->Health > 0; }

void EnemySystem::Play(const Enemy& enemy, Characters::CharacterAnimationType type) const {
  _charactersConfig.Play(*enemy.View->SkeletonAnimation, type);
}

void EnemySystem::RefreshStatusesPanel(const Enemy& enemy) const {
  _characterStatusSystem.SetStatusesPanel(*enemy.View->CharacterPanel->StatusesPanel, *enemy.Data);
}

}  // namespace Core::Enemies
