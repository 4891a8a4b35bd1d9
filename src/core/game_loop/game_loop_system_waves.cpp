/*
 * Carries a run from level to level, with one wave in each. StartLevel saves the run, readies the
 * systems and starts the wave task, which names the wave, spawns it, previews it and hands over
 * the first turn. The death of the last enemy leads through EndWave to StartNextLevel, which
 * either wins the run or opens the shop, and closing the shop comes back to StartLevel.
 */
#include "common/utils/extensions.h"
#include "core/characters/character_data.h"
#include "core/game_loop/game_loop_system.h"
#include "core/game_loop/game_screen.h"
#include "engine/tween/tween.h"

namespace Core::GameLoop {
namespace {

/// The level of the tutorial's location that teaches traps.
constexpr int StatueLevelId = 2;

}  // namespace

void GameLoopSystem::StartLevel() {
  // StartNextLevel adds this handler before every shop, so it is dropped here to keep one closing
  // from starting several levels.
  _buffSystem.OnCloseChooseBuffScreen.RemoveAll(this);

  // The one save point of a run. The buffs that act once are still unused, so continuing from here uses them once.
  const Characters::CharacterData& hero = *_playerSystem.PlayerData();
  Storage::GameLoopStorageData& run = RunRecord();
  run.LocationId = _locationId;
  run.LevelId = _levelId;
  run.PlayerMaxHealth = hero.MaxHealth;
  run.PlayerHealth = hero.Health;
  run.PlayerDamage = hero.Damage;
  run.PlayerDefense = hero.Defense;
  _dataStorageSystem.Save<Storage::GameLoopStorageData>();

  _trapSystem.Initialize();
  _enemySystem.OnAllEnemiesDead.Add(this, &GameLoopSystem::EndWave);
  _enemySystem.Initialize();
  _shootingSystem.Initialize();
  _shootingSystem.OnTurnEnded.Add(this, &GameLoopSystem::EnemyTurn);
  _waves.Own(StartWaveAsync());
}

Engine::Task GameLoopSystem::StartWaveAsync() {
  _screenManager.ShowScreen<GameScreen>();
  _playerSystem.ApplyRepeatableBuffs();
  // The first wave of a run is named at once: the one that it starts from, and a boss wave is still announced.
  if (_levelId == 0) {
    ChangeWaveText(1, false);
  } else if (_levelId == _firstLevelId && !IsLastLevel()) {
    // _levelId counts from 0 and the text from 1, so a run continued at _levelId 2 of 5 shows
    // "Wave 3/5".
    ChangeWaveText(_levelId + 1, false);
  } else {
    // Awaited, so the enemies appear only after the banner has finished.
    co_await ChangeWaveTextAnimated();
  }

  _enemySpawner.SetConfigsData(Wave().EnemyWaveConfigsData);
  _enemySystem.ClearDeadEnemies();
  _enemySystem.SpawnEnemies();
  _enemySystem.PrepareEnemiesToPlayerTurn();
  _trapSpawner.SetConfigsData(Wave().TrapWaveConfigsData);
  _trapSystem.SpawnTraps();

  co_await PreviewWaveAsync();
  // PreviewWaveAsync shows step 1 and chooses its path by this same flag, so the step is hidden
  // and marked only after the preview.
  if (!_tutorial.Complete1) {
    _tutorialSystem.HideTutorial(1, 1);
    _tutorial.Complete1 = true;
    _tutorialSystem.ShowTutorial(2, 1);
  }
  Engine::Analytics::GameStarted(Dimensions());
  _shootingSystem.StartTurn();
}

void GameLoopSystem::ChangeWaveText(int levelNumber, bool isBossWave) {
  Screen().SetWaveText(isBossWave ? "Boss wave" : fmt::format("Wave {0}/{1}", levelNumber, LevelCount()));
}

// Not a coroutine itself: it starts the motion and returns a task for its end. Without an
// animation config the text changes at once and the task is empty.
Engine::Task GameLoopSystem::ChangeWaveTextAnimated() {
  const bool isBossWave = IsLastLevel();
  const auto changeText = [this, isBossWave] { ChangeWaveText(_levelId + 1, isBossWave); };
  const auto* animation = _gameLoopConfig.GetUIAnimationConfig<ChangeWaveUIAnimationConfig>();
  if (!animation) {
    changeText();
    return {};
  }

  // A run that starts on this level has no earlier wave to show, so the final text stands from the
  // beginning.
  if (_levelId == _firstLevelId) {
    changeText();
  } else {
    // The banner sets out with the previous wave's number and changes midway. At _levelId 3 of 6
    // it moves in as "Wave 3/6" and becomes "Wave 4/6".
    ChangeWaveText(_levelId, false);
  }
  const Engine::Ref<Engine::Object> banner = Screen().WaveInfoPanelTransform;
  const Engine::Ref<Engine::Object> alert = Screen().BossWaveAlertGO;
  if (isBossWave) {
    _soundsSystem.PlaySound(Meta::Sounds::SoundKey::BossWave);
    alert->SetActive(true);
  }

  const Engine::Vec2 position = banner->AnchoredPosition();
  const float scale = banner->LocalScale().x;
  // Runs at the end of the sequence and also when it is killed, so a motion cut short does not
  // leave the banner displaced or the alert on. It sets fixed values, so running twice does no
  // harm.
  const auto restore = [=] {
    if (!banner) return;
    banner->SetAnchoredPosition(position);
    banner->SetLocalScale(scale);
    alert->SetActive(false);
  };
  return Common::MotionExtensions::ToTask(
      Engine::Sequence(*this)
          .Append(Engine::TweenAnchoredPosition(*banner, animation->TargetPosition, animation->AnimationInDuration))
          .Join(Engine::TweenScale(*banner, animation->TargetScale, animation->AnimationInDuration))
          .AppendInterval(animation->DelayBeforeChangeText)
          .AppendCallback(changeText)
          .AppendInterval(animation->DelayAfterChangeText)
          .Append(Engine::TweenAnchoredPosition(*banner, position, animation->AnimationOutDuration))
          .Join(Engine::TweenScale(*banner, scale, animation->AnimationOutDuration))
          .AppendCallback(restore)
          .OnKill(restore));
}

Engine::Task GameLoopSystem::PreviewWaveAsync() {
  const float speed = _gameLoopConfig.WaveStartCameraMoveSpeed;
  // Any level from StatueLevelId on will do, so a run that begins later still gets the trap hint,
  // and Complete6 keeps it to one showing. If there is no statue, the inspection returns at once.
  if (_tutorial.Complete1 && !_tutorial.Complete6 && _levelId >= StatueLevelId) {
    _tutorialSystem.ShowTutorial(6, 1);
    _tutorial.Complete6 = true;
    co_await InspectLocationAsync(FirstStatue(), speed);
  } else {
    if (!_tutorial.Complete1) _tutorialSystem.ShowTutorial(1, 1);
    co_await Engine::Delay(_gameLoopConfig.WaveStartDelay);
    co_await InspectLocationAsync(FurthestEnemy(), speed);
  }
}

void GameLoopSystem::EndWave() {
  SendGameFinished(true);
  ++_currentWaveId;
  _waves.Own(EndWaveAsync());
}

Engine::Task GameLoopSystem::EndWaveAsync() {
  co_await WaitForTraps();  // the shop must not cover a boar that is still running
  co_await Engine::Delay(_gameLoopConfig.WaveStartDelay);
  // The last level pays nothing, as no shop follows it.
  if (!IsLastLevel()) co_await _coreGameCurrencySystem.AnimatedAddCurrencyAsync(Wave().Reward, {0, 0});
  WavesEnds();
}

void GameLoopSystem::WavesEnds() {
  // StartLevel subscribes both handlers again. Left in place, they would run twice for each event
  // in the next level.
  _enemySystem.OnAllEnemiesDead.RemoveAll(this);
  _shootingSystem.OnTurnEnded.RemoveAll(this);
  StartNextLevel();
}

void GameLoopSystem::StartNextLevel() {
  ++_levelId;
  // With five levels, clearing _levelId 4 makes it 5 and wins the run. Returning here also leaves
  // the field uncleared behind the result.
  if (_levelId == LevelCount()) return Win();

  ClearPrevLevel();
  _currentWaveId = 0;
  // The last shot may have been cut short, with the camera still out in the field.
  _gameCameraSystem.SetDefaultOrthoSize();
  _gameCameraSystem.Reset();

  // Heard before the shop opens, since a game without one closes it at once.
  _buffSystem.OnCloseChooseBuffScreen.Add(this, &GameLoopSystem::StartLevel);
  _buffSystem.ShowChooseBuffScreen();
}

}  // namespace Core::GameLoop
