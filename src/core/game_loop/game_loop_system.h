#pragma once

#include <deque>
#include <optional>

#include "common/scene/interfaces.h"
#include "common/screens/interfaces.h"
#include "core/buffs/interfaces.h"
#include "core/camera/interfaces.h"
#include "core/enemies/interfaces.h"
#include "core/game_loop/configs.h"
#include "core/game_loop/interfaces.h"
#include "core/players/configs.h"
#include "core/players/interfaces.h"
#include "core/shooting/interfaces.h"
#include "core/storage/interfaces.h"
#include "core/terrains/interfaces.h"
#include "core/traps/interfaces.h"
#include "engine/platform/analytics.h"
#include "meta/currencies/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace Core::GameLoop {

class GameEndScreen;
class GameScreen;

/// Tells the story of a run: its waves with the shop between them, the turns within a wave, and its one result. The
/// sources are split the same way. A run can be left at any moment, and then nothing of it goes on.
class GameLoopSystem : public IGameLoopSystem {
 public:
  using CoreGameCurrencySystem = Meta::Currencies::ICurrencySystem<Meta::Currencies::CoreGameCurrency>;
  using SoftCurrencySystem = Meta::Currencies::ICurrencySystem<Meta::Currencies::SoftCurrency>;

  GameLoopSystem(Shooting::IArrowSpawner& arrowSpawner, Shooting::ITrajectorySpawner& trajectorySpawner,
                 Shooting::IShootingSystem& shootingSystem, Terrains::ITerrainSpawner& terrainSpawner,
                 Common::IGameContainer& gameContainer, Common::IScreenManager& screenManager,
                 Enemies::IEnemySpawner& enemySpawner, Enemies::IEnemySystem& enemySystem,
                 Buffs::IBuffSystem& buffSystem, Camera::IGameCameraSystem& gameCameraSystem,
                 Traps::ITrapSpawner& trapSpawner, Traps::ITrapSystem& trapSystem,
                 Players::IPlayerSpawner& playerSpawner, Players::IPlayerSystem& playerSystem,
                 CoreGameCurrencySystem& coreGameCurrencySystem, SoftCurrencySystem& softCurrencySystem,
                 Storage::IDataStorageSystem& dataStorageSystem, Meta::Tutorial::ITutorialSystem& tutorialSystem,
                 Meta::Sounds::ISoundsSystem& soundsSystem, const GameLoopConfig& gameLoopConfig,
                 const Players::PlayersConfig& playersConfig);

  void StartGame(int locationId, int levelId, int waveId) override;
  void ForceWin() override;
  void ForceLose() override;
  void SetDefaultTimeScale(float timeScale) override;
  void ForceCompleteTutorial() override;

 private:
  /// Which hints of the tutorial battle need not be shown again, by their sequence numbers.
  struct TutorialFlags {
    bool CompleteFull = false;
    bool Complete1 = false;  // the welcome, and how to shoot
    bool Complete4 = false;  // the last shot's path
    bool Complete5 = false;  // the inspect button
    bool Complete6 = false;  // the statue; until then the tutorial's location is played

    static TutorialFlags Of(Storage::MetaStorageData& progress);
  };

  GameScreen& Screen() const;
  Storage::MetaStorageData& Progress() const;
  Storage::GameLoopStorageData& RunRecord() const;
  int LevelCount() const { return static_cast<int>(_currentLocationConfig->LevelConfigsData.size()); }
  bool IsLastLevel() const { return _levelId + 1 == LevelCount(); }
  const WaveConfigData& Wave() const { return _currentLocationConfig->LevelConfigsData[_levelId].WaveConfigData; }
  Engine::Analytics::Dimensions Dimensions() const;

  // Entering and leaving a run.
  Engine::Task StartGameAsync(int locationId, int levelId, int waveId);
  void ChooseLocation(int locationId, int levelId);
  void SetUpField();
  void ClearPrevLevel();
  void ClearPrevGame();
  void BankRewards();
  void ToMenu();
  void RestartLocation();
  void AbandonRun();

  // Waves.
  void StartLevel();
  Engine::Task StartWaveAsync();
  void ChangeWaveText(int levelNumber, bool isBossWave);
  Engine::Task ChangeWaveTextAnimated();
  Engine::Task PreviewWaveAsync();
  void EndWave();
  Engine::Task EndWaveAsync();
  void WavesEnds();
  void StartNextLevel();

  // Turns.
  void EnemyTurn();
  Engine::Task EnemyTurnAsync();
  void ShowTurnHint();
  void StartWaitForTrap() { _needWaitForTrap = true; }
  void StopWaitForTrap() { _needWaitForTrap = false; }
  Engine::Task WaitForTraps();
  void GameScreenInspectLocationButtonClick();
  Engine::Object* FurthestEnemy() const;
  Engine::Object* FirstStatue() const;
  Engine::Task InspectLocationAsync(Engine::Ref<Engine::Object> target, float moveSpeed);

  // The result.
  void Win();
  void Lose();
  Engine::Task WinAsync();
  Engine::Task LoseAsync();
  void Decide(bool isWin);
  void SendGameFinished(bool isLevelComplete) const;
  void AddCardsReward();
  void ShowResult();
  void SetRewards();
  void MarkRunFinished();
  void GameEndGlowAnimation(Engine::Object& glowRoot);
  void OpenNextLocation();

  Shooting::IArrowSpawner& _arrowSpawner;
  Shooting::ITrajectorySpawner& _trajectorySpawner;
  Shooting::IShootingSystem& _shootingSystem;
  Terrains::ITerrainSpawner& _terrainSpawner;
  Common::IGameContainer& _gameContainer;
  Common::IScreenManager& _screenManager;
  Enemies::IEnemySpawner& _enemySpawner;
  Enemies::IEnemySystem& _enemySystem;
  Buffs::IBuffSystem& _buffSystem;
  Camera::IGameCameraSystem& _gameCameraSystem;
  Traps::ITrapSpawner& _trapSpawner;
  Traps::ITrapSystem& _trapSystem;
  Players::IPlayerSpawner& _playerSpawner;
  Players::IPlayerSystem& _playerSystem;
  CoreGameCurrencySystem& _coreGameCurrencySystem;
  SoftCurrencySystem& _softCurrencySystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  Meta::Tutorial::ITutorialSystem& _tutorialSystem;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  const GameLoopConfig& _gameLoopConfig;
  const Players::PlayersConfig& _playersConfig;

  const LocationConfig* _currentLocationConfig = nullptr;  // null outside a run
  int _locationId = 0;
  int _levelId = 0;
  int _firstLevelId = 0;   // where the run was started or continued
  int _currentWaveId = 0;  // 0 while the level's wave is fought, 1 once it is cleared
  TutorialFlags _tutorial;
  bool _needWaitForTrap = false;
  bool _isGameEnded = true;  // decided, left or not begun
  bool _isWin = false;
  bool _isInspectLocationInProcess = false;
  bool _needToUpgrades = true;  // a loss leads to the heroes screen
  Engine::Ref<GameEndScreen> _gameEndScreen;
  std::optional<std::deque<RewardData>> _shownRewards;  // from the result until they are banked

  /// The flows that carry a run forward, which its result cuts short; and all others, which last until it is left.
  Engine::Scope _waves, _run;
  Engine::Task _enemyTurn;
};

}  // namespace Core::GameLoop
