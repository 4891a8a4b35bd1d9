/*
 * Loads and repairs the saves, initializes the other systems, then chooses between the tutorial
 * battle and the menu. After that it is driven by events: a tapped tab or a finished battle leads
 * to ShowScreen, a hidden hint to the next one, and the game loop's request for the reward to
 * BankRun. The systems and configs are held by reference, so they must outlive this object.
 */
#pragma once

#include "common/screens/interfaces.h"
#include "core/camera/interfaces.h"
#include "core/game_loop/interfaces.h"
#include "core/players/configs.h"
#include "core/storage/interfaces.h"
#include "meta/currencies/interfaces.h"
#include "meta/menu_loop/bottom_panel.h"
#include "meta/menu_loop/configs.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/menu_loop/save_repair.h"
#include "meta/player_info/interfaces.h"
#include "meta/settings/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/configs.h"
#include "meta/tutorial/interfaces.h"

namespace Meta::MenuLoop {

/// Starts the game scene, keeps all copies of the bottom bar on the same tab, brings the player back from a battle
/// with its rewards, and leads through the menu's half of the tutorial.
class MenuLoopSystem final : public IMenuLoopSystem {
 public:
  MenuLoopSystem(Common::IScreenManager& screenManager, Core::GameLoop::IGameLoopSystem& gameLoopSystem,
                 Core::Storage::IDataStorageSystem& dataStorageSystem, IHeroesSystem& heroesSystem,
                 Currencies::ICurrencySystem<Currencies::SoftCurrency>& softCurrencySystem,
                 IUpgradesSystem& upgradesSystem, Core::Camera::IGameCameraSystem& gameCameraSystem,
                 IJourneySystem& journeySystem, Settings::ISettingsSystem& settingsSystem,
                 PlayerInfo::IPlayerInfoSystem& playerInfoSystem, Tutorial::ITutorialSystem& tutorialSystem,
                 Sounds::ISoundsSystem& soundsSystem, IBottomPanelAttentionSystem& bottomPanelAttentionSystem,
                 Core::Storage::IAddPlayerCardSystem& addPlayerCardSystem, const SaveRepair& saveRepair,
                 const MenuConfig& menuConfig, const HeroesConfig& heroesConfig,
                 const Core::Players::PlayersConfig& playersConfig, const Tutorial::TutorialConfig& tutorialConfig);

  Engine::Task InitializeAsync() override;

 private:
  Core::Storage::MetaStorageData& Progress() const;

  // Leaves a chosen hero alone; otherwise makes the default one current and opened, and saves both
  // records.
  void InitCurrentHero();
  void TakeUpClearedSaves();
  void StartFirstLaunch();
  void OpenMenu();

  void SetBottomPanel(Common::BaseScreen& screen);
  void BottomPanelButtonClick(MenuScreenType type);
  // Does nothing when the type is already current, so a screen that must be filled anew needs
  // _currentMenuScreenType reset to None first.
  void ShowScreen(MenuScreenType type);
  void SelectOnBottomPanels(MenuScreenType type);
  void HideAbandonRunButton();

  void ShowHeroesTutorial();
  // Answers only to step 1 of the LevelUp hint, and unsubscribes then, so that the next hint is
  // scheduled once.
  void ShowJourneyTutorial(int sequence, int step);
  void ShowJourneyTutorialAfterDelay();

  void ToMenuFromGame(bool isWin, bool needToUpgrades);
  void GetReward();
  // Runs before the menu opens, or the journey screen could offer a run that is already finished
  // or banked.
  void SettleStoredRun();
  // With countsWin, a win at the last opened location opens the next: LastOpenedLocationId 2 and a
  // win at 2 give 3, while a win at 1 changes nothing.
  void BankRun(bool countsWin);

  Common::IScreenManager& _screenManager;
  Core::GameLoop::IGameLoopSystem& _gameLoopSystem;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  IHeroesSystem& _heroesSystem;
  Currencies::ICurrencySystem<Currencies::SoftCurrency>& _softCurrencySystem;
  IUpgradesSystem& _upgradesSystem;
  Core::Camera::IGameCameraSystem& _gameCameraSystem;
  IJourneySystem& _journeySystem;
  Settings::ISettingsSystem& _settingsSystem;
  PlayerInfo::IPlayerInfoSystem& _playerInfoSystem;
  Tutorial::ITutorialSystem& _tutorialSystem;
  Sounds::ISoundsSystem& _soundsSystem;
  IBottomPanelAttentionSystem& _bottomPanelAttentionSystem;
  Core::Storage::IAddPlayerCardSystem& _addPlayerCardSystem;
  const SaveRepair& _saveRepair;
  const MenuConfig& _menuConfig;
  const HeroesConfig& _heroesConfig;
  const Core::Players::PlayersConfig& _playersConfig;
  const Tutorial::TutorialConfig& _tutorialConfig;

  MenuScreenType _currentMenuScreenType = MenuScreenType::None;
};

}  // namespace Meta::MenuLoop
