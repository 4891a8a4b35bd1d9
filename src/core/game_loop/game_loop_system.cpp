/*
 * Brings a run onto the field and takes it off again. StartGame gives StartGameAsync to the _run
 * scope; once the extra scenes are gone, it picks the location, spawns terrain and hero, and hands
 * over to StartLevel. A _currentLocationConfig that is not null marks a run in progress:
 * ChooseLocation sets it and ClearPrevGame resets it, so a new run can begin only after that.
 * Going to the menu, restarting and abandoning all pass through ClearPrevGame and then
 * BankRewards.
 */
#include "core/game_loop/game_loop_system.h"

#include "common/utils/extensions.h"
#include "core/game_loop/game_end_screen.h"
#include "core/game_loop/game_screen.h"
#include "core/players/player_view.h"
#include "core/terrains/configs.h"
#include "core/traps/physic_trap_view.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "meta/settings/settings_screen.h"

namespace Core::GameLoop {

using Meta::Settings::SettingsScreen;

GameLoopSystem::GameLoopSystem(Shooting::IArrowSpawner& arrowSpawner, Shooting::ITrajectorySpawner& trajectorySpawner,
                               Shooting::IShootingSystem& shootingSystem, Terrains::ITerrainSpawner& terrainSpawner,
                               Common::IGameContainer& gameContainer, Common::IScreenManager& screenManager,
                               Enemies::IEnemySpawner& enemySpawner, Enemies::IEnemySystem& enemySystem,
                               Buffs::IBuffSystem& buffSystem, Camera::IGameCameraSystem& gameCameraSystem,
                               Traps::ITrapSpawner& trapSpawner, Traps::ITrapSystem& trapSystem,
                               Players::IPlayerSpawner& playerSpawner, Players::IPlayerSystem& playerSystem,
                               CoreGameCurrencySystem& coreGameCurrencySystem, SoftCurrencySystem& softCurrencySystem,
                               Storage::IDataStorageSystem& dataStorageSystem,
                               Meta::Tutorial::ITutorialSystem& tutorialSystem,
                               Meta::Sounds::ISoundsSystem& soundsSystem, const GameLoopConfig& gameLoopConfig,
                               const Players::PlayersConfig& playersConfig)
    : _arrowSpawner(arrowSpawner),
      _trajectorySpawner(trajectorySpawner),
      _shootingSystem(shootingSystem),
      _terrainSpawner(terrainSpawner),
      _gameContainer(gameContainer),
      _screenManager(screenManager),
      _enemySpawner(enemySpawner),
      _enemySystem(enemySystem),
      _buffSystem(buffSystem),
      _gameCameraSystem(gameCameraSystem),
      _trapSpawner(trapSpawner),
      _trapSystem(trapSystem),
      _playerSpawner(playerSpawner),
      _playerSystem(playerSystem),
      _coreGameCurrencySystem(coreGameCurrencySystem),
      _softCurrencySystem(softCurrencySystem),
      _dataStorageSystem(dataStorageSystem),
      _tutorialSystem(tutorialSystem),
      _soundsSystem(soundsSystem),
      _gameLoopConfig(gameLoopConfig),
      _playersConfig(playersConfig) {
  // ClearPrevGame leaves the trap and screen subscriptions made here in place, so they are added
  // once for the system and not once for every run.
  _trapSystem.OnPhysicTrapActivate.Add(this, &GameLoopSystem::StartWaitForTrap);
  _trapSystem.OnAllPhysicTrapsEnded.Add(this, &GameLoopSystem::StopWaitForTrap);

  // A game whose configs lack one of these screens does not load.
  Screen().OnInspectLocationButtonClick.Add(this, &GameLoopSystem::GameScreenInspectLocationButtonClick);
  _screenManager.GetScreen<SettingsScreen>()->OnAbandonRunButtonClick.Add(this, &GameLoopSystem::AbandonRun);
  _gameEndScreen = _screenManager.GetScreen<GameEndScreen>();
}

// A hint counts as seen only once the tutorial has got well past it, so an interrupted battle is taught from its start.
GameLoopSystem::TutorialFlags GameLoopSystem::TutorialFlags::Of(Storage::MetaStorageData& progress) {
  // A finished tutorial counts every hint as seen. Otherwise, with sequence 4 complete and 5
  // started but 6 not, Complete4 is still false.
  const auto isSeen = [&](int sequence, int laterSequence) {
    return progress.IsTutorialComplete || (progress.GetTutorialStorageData(sequence, 1).IsComplete &&
                                           progress.GetTutorialStorageData(laterSequence, 1).IsStarted);
  };
  return {progress.IsTutorialComplete, isSeen(1, 6), isSeen(4, 6), isSeen(5, 6), isSeen(6, 7)};
}

GameScreen& GameLoopSystem::Screen() const { return *_screenManager.GetScreen<GameScreen>(); }

Storage::MetaStorageData& GameLoopSystem::Progress() const {
  return _dataStorageSystem.GetStorageData<Storage::MetaStorageData>();
}

Storage::GameLoopStorageData& GameLoopSystem::RunRecord() const {
  return _dataStorageSystem.GetStorageData<Storage::GameLoopStorageData>();
}

Engine::Analytics::Dimensions GameLoopSystem::Dimensions() const {
  // Ids count from zero and the names from one, except that the stage keeps its raw id until the
  // whole tutorial is complete: location 0, level 2, wave 0 gives stage0 or stage1, then level3
  // and wave1.
  return {fmt::format("stage{0}", _tutorial.CompleteFull ? _locationId + 1 : _locationId),
          fmt::format("level{0}", _levelId + 1), fmt::format("wave{0}", _currentWaveId + 1)};
}

void GameLoopSystem::SetDefaultTimeScale(float timeScale) {
  Engine::Time::SetScale(timeScale);
  _shootingSystem.SetDefaultTimeScale(timeScale);
}

void GameLoopSystem::StartGame(int locationId, int levelId, int waveId) {
  _run.Own(StartGameAsync(locationId, levelId, waveId));
  _soundsSystem.PlaySound(Meta::Sounds::SoundKey::MusicFight);
}

Engine::Task GameLoopSystem::StartGameAsync(int locationId, int levelId, int waveId) {
  while (Engine::Scenes::LoadedCount() > 1) co_await Engine::Delay(0.1f);  // the loading screen is still up
  // Checked after the wait, so if two starts are waiting together, the second finds the location
  // set by the first and gives up.
  if (_currentLocationConfig) co_return;                                   // there is only ever one run

  // Has to come before ChooseLocation, which decides by Complete6 whether to play the tutorial's
  // location.
  _tutorial = TutorialFlags::Of(Progress());
  _screenManager.GetScreen<SettingsScreen>()->SetAbandonRunButtonActive(_tutorial.Complete1);
  Screen().SetInspectLocationButtonActive(false);

  ChooseLocation(locationId, levelId);
  // Taken from the clamped _levelId, not from the argument, which may name a level that does not
  // exist.
  _firstLevelId = _levelId;
  _currentWaveId = waveId;
  _isGameEnded = _isWin = false;
  // A continued run keeps its number; a new one, or one saved before runs were counted, takes the next.
  if (RunRecord().RunNumber == 0) {
    RunRecord().RunNumber =
        Storage::NextRunNumber(Progress(), _dataStorageSystem.GetStorageData<Storage::AllPlayerStorageData>());
  }

  _coreGameCurrencySystem.Initialize();
  SetUpField();
  _buffSystem.Initialize();
  StartLevel();
}

void GameLoopSystem::ChooseLocation(int locationId, int levelId) {
  const auto& locations = _gameLoopConfig.LocationConfigs;
  _locationId = std::clamp(locationId, 0, static_cast<int>(locations.size()) - 1);
  // The tutorial's location replaces only the config; _locationId still holds the clamped id.
  _currentLocationConfig = _tutorial.Complete6 ? locations[_locationId] : _gameLoopConfig.TutorialLocationConfig;
  // LevelCount reads _currentLocationConfig, so the location has to be chosen first. With five
  // levels, a levelId of 7 becomes 4.
  _levelId = std::clamp(levelId, 0, LevelCount() - 1);
  if (_locationId != locationId || _levelId != levelId) {
    Engine::Log::Warning("Нет локации {0} с уровнем {1}, выбран ближайший уровень", locationId, levelId);
  }
}

void GameLoopSystem::SetUpField() {
  const auto terrain = _terrainSpawner.Spawn(_currentLocationConfig->TerrainConfig->TerrainViewTemplate);
  // The spawner needs this terrain's point before SpawnPlayer is called, and the lines further
  // down need the hero that it returns.
  _playerSpawner.SetPoint(terrain->PlayerPoint);
  const auto hero = _playerSystem.SpawnPlayer();
  // Paired with the RemoveAll in ClearPrevGame, since a hero is spawned for each run.
  _playerSystem.OnPlayerDeath.Add(this, &GameLoopSystem::Lose);

  _gameCameraSystem.SetStartPoint(hero->ArrowPoint);
  _gameCameraSystem.Reset();
  _arrowSpawner.SetPoint(hero->ArrowPoint);
  _trajectorySpawner.SetPoint(hero->ArrowPoint);
  // Passed by value: the enemies get the position that the hero has now, not a link to the hero.
  _enemySystem.SetPlayerPosition(hero->SkeletonAnimation->Owner().Position());
}

void GameLoopSystem::ClearPrevLevel() {
  // The flows and the enemies' turn stop first, so that none of them resumes on a half-cleared
  // level.
  _waves.End();
  _enemyTurn.Cancel();
  // An inspection that was cut off with its flow must not stay marked as in process.
  _isInspectLocationInProcess = false;
  _enemySystem.Clear();
  _enemySystem.OnAllEnemiesDead.RemoveAll(this);
  _shootingSystem.Clear();
  _shootingSystem.OnTurnEnded.RemoveAll(this);
  _needWaitForTrap = false;
}

void GameLoopSystem::ClearPrevGame() {
  _run.End();
  _isGameEnded = true;
  // Opens the guard in StartGameAsync for the next run. _locationId and _isWin are kept, as
  // RestartLocation and ToMenu read them afterwards.
  _currentLocationConfig = nullptr;
  _gameEndScreen->OnToMenuButtonClick.RemoveAll(this);
  _gameEndScreen->OnRestartLocationButtonClick.RemoveAll(this);
  _buffSystem.OnCloseChooseBuffScreen.RemoveAll(this);
  _playerSystem.OnPlayerDeath.RemoveAll(this);
  _tutorialSystem.HideAll();

  _coreGameCurrencySystem.Clear();
  _terrainSpawner.Clear();
  _playerSpawner.Clear();
  _playerSystem.Clear();
  _arrowSpawner.Clear();
  _trajectorySpawner.Clear();
  _buffSystem.Clear();
  _trapSystem.Clear();
  ClearPrevLevel();
  _gameCameraSystem.Clear();

  // Destruction waits for the frame's end, and until then an arrow could still set off a barrel. Effects go too.
  Engine::Object& field = _gameContainer.Container();
  for (const auto& child : field.Children()) child->SetActive(false);
  Common::TransformExtensions::Clear(field);
}

void GameLoopSystem::BankRewards() {
  // A late arrow or a trap may have killed behind the result screen, but the player gets what it said.
  if (_shownRewards) RunRecord().RewardsData = *_shownRewards;
  // Emptied before the event is raised, so the same result cannot be written into a later run's
  // record. It is also empty when a run is left before its result, and then the record stands as
  // it is.
  _shownRewards.reset();
  OnNeedGetReward.Raise();
}

void GameLoopSystem::ToMenu() {
  ClearPrevGame();
  BankRewards();
  OnToMenu.Raise(_isWin, _needToUpgrades);
  // Puts back the default once the value has been passed on, so a restart or an abandoned run
  // affects only one return to the menu.
  _needToUpgrades = true;
}

void GameLoopSystem::RestartLocation() {
  ClearPrevGame();
  BankRewards();
  // Works only after ClearPrevGame, because StartGameAsync does nothing while a location is set.
  StartGame(_locationId, 0, 0);
  _needToUpgrades = false;
}

void GameLoopSystem::AbandonRun() {
  RunRecord().Clear();  // what the run has gathered is forfeit
  // Without this, BankRewards would copy the shown rewards back into the record that was just
  // cleared.
  _shownRewards.reset();
  _dataStorageSystem.Save<Storage::GameLoopStorageData>();
  // Set before ToMenu, which passes the flag on and then turns it back to true.
  _needToUpgrades = false;
  ToMenu();
}

}  // namespace Core::GameLoop
