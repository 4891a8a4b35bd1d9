#include "meta/menu_loop/menu_loop_system.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "engine/platform/screen.h"
#include "engine/tween/tween.h"
#include "meta/menu_loop/heroes/heroes_screen.h"
#include "meta/menu_loop/journey/journey_screen.h"
#include "meta/menu_loop/menu_tutorial.h"
#include "meta/settings/settings_screen.h"

namespace Meta::MenuLoop {

using Core::GameLoop::RewardType;
using Core::Storage::AllPlayerStorageData;
using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;

namespace {

constexpr int FrameRateTarget = 120;

}  // namespace

MenuLoopSystem::MenuLoopSystem(Common::IScreenManager& screenManager, Core::GameLoop::IGameLoopSystem& gameLoopSystem,
                               Core::Storage::IDataStorageSystem& dataStorageSystem, IHeroesSystem& heroesSystem,
                               Currencies::ICurrencySystem<Currencies::SoftCurrency>& softCurrencySystem,
                               IUpgradesSystem& upgradesSystem, Core::Camera::IGameCameraSystem& gameCameraSystem,
                               IJourneySystem& journeySystem, Settings::ISettingsSystem& settingsSystem,
                               PlayerInfo::IPlayerInfoSystem& playerInfoSystem,
                               Tutorial::ITutorialSystem& tutorialSystem, Sounds::ISoundsSystem& soundsSystem,
                               IBottomPanelAttentionSystem& bottomPanelAttentionSystem,
                               Core::Storage::IAddPlayerCardSystem& addPlayerCardSystem, const SaveRepair& saveRepair,
                               const MenuConfig& menuConfig, const HeroesConfig& heroesConfig,
                               const Core::Players::PlayersConfig& playersConfig,
                               const Tutorial::TutorialConfig& tutorialConfig)
    : _screenManager(screenManager),
      _gameLoopSystem(gameLoopSystem),
      _dataStorageSystem(dataStorageSystem),
      _heroesSystem(heroesSystem),
      _softCurrencySystem(softCurrencySystem),
      _upgradesSystem(upgradesSystem),
      _gameCameraSystem(gameCameraSystem),
      _journeySystem(journeySystem),
      _settingsSystem(settingsSystem),
      _playerInfoSystem(playerInfoSystem),
      _tutorialSystem(tutorialSystem),
      _soundsSystem(soundsSystem),
      _bottomPanelAttentionSystem(bottomPanelAttentionSystem),
      _addPlayerCardSystem(addPlayerCardSystem),
      _saveRepair(saveRepair),
      _menuConfig(menuConfig),
      _heroesConfig(heroesConfig),
      _playersConfig(playersConfig),
      _tutorialConfig(tutorialConfig) {
  _gameLoopSystem.OnToMenu.Add(this, &MenuLoopSystem::ToMenuFromGame);
  _gameLoopSystem.OnNeedGetReward.Add(this, &MenuLoopSystem::GetReward);
}

Engine::Task MenuLoopSystem::InitializeAsync() {
  Engine::Screen::SetFrameRateTarget(FrameRateTarget);
  Engine::Screen::SetKeepAwake(true);
  _screenManager.OnCreateScreen.Add(this, &MenuLoopSystem::SetBottomPanel);
  _gameCameraSystem.Initialize();
  _soundsSystem.Initialize();

  co_await _dataStorageSystem.LoadAsync();
  _saveRepair.Repair(_dataStorageSystem);

  _settingsSystem.Initialize();
  _playerInfoSystem.Initialize();
  InitCurrentHero();
  _journeySystem.Initialize();
  _softCurrencySystem.Initialize();
  _heroesSystem.Initialize();
  _upgradesSystem.Initialize();
  _bottomPanelAttentionSystem.Initialize();
  _dataStorageSystem.OnClearAll.Add(this, &MenuLoopSystem::TakeUpClearedSaves);
  if (HasReachedMenu(Progress())) {
    SettleStoredRun();
    OpenMenu();
  } else {
    StartFirstLaunch();
  }
}

MetaStorageData& MenuLoopSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

void MenuLoopSystem::InitCurrentHero() {
  if (Progress().CurrentPlayerType != Core::Players::PlayerType::None) return;
  const Core::Players::PlayerType hero = _heroesConfig.DefaultPlayerType;
  Progress().CurrentPlayerType = hero;
  _dataStorageSystem.Save<MetaStorageData>();
  _dataStorageSystem.GetStorageData<AllPlayerStorageData>().GetPlayerStorageData(hero).IsOpened = true;
  _dataStorageSystem.Save<AllPlayerStorageData>();
}

void MenuLoopSystem::TakeUpClearedSaves() {
  InitCurrentHero();
  _softCurrencySystem.Initialize();  // or the next coin would write the old purse back
  _bottomPanelAttentionSystem.Refresh();
  _tutorialSystem.OnHideTutorial.Add(this, &MenuLoopSystem::ShowJourneyTutorial);  // the menu's hints are due again

  // A battle goes on to its end, and what it earns from here is banked as usual. A menu screen is filled anew.
  const auto& shown = _screenManager.ShownScreens();
  if (shown.empty() || !dynamic_cast<const BaseMenuScreen*>(shown.front().Get())) return;
  ShowScreen(std::exchange(_currentMenuScreenType, MenuScreenType::None));
}

void MenuLoopSystem::StartFirstLaunch() {
  // A tutorial battle that was left, on its result too, is played again from its start, and pays only then.
  _dataStorageSystem.GetStorageData<GameLoopStorageData>().Clear();
  Progress().TutorialStoragesData.clear();
  _journeySystem.StartTutorial();
  _tutorialSystem.OnHideTutorial.Add(this, &MenuLoopSystem::ShowJourneyTutorial);
}

void MenuLoopSystem::OpenMenu() {
  if (!IsHintDone(Progress(), Hint::LevelUp)) {
    ShowScreen(MenuScreenType::Heroes);
    ShowHeroesTutorial();
  } else if (!IsHintDone(Progress(), Hint::StartRun)) {
    ShowJourneyTutorialAfterDelay();
  } else {
    ShowScreen(MenuScreenType::MainMenu);
  }
  HideAbandonRunButton();
  _soundsSystem.PlaySound(Sounds::SoundKey::MusicLobby);
}

void MenuLoopSystem::SetBottomPanel(Common::BaseScreen& screen) {
  const BottomPanel* panel = BottomPanelOf(screen);
  if (!panel) return;
  for (const auto& button : panel->Buttons) button->OnButtonClick.Add(this, &MenuLoopSystem::BottomPanelButtonClick);
}

void MenuLoopSystem::BottomPanelButtonClick(MenuScreenType type) {
  Sounds::PlayButtonFeedback(_soundsSystem);
  ShowScreen(type);
}

void MenuLoopSystem::ShowScreen(MenuScreenType type) {
  if (type == _currentMenuScreenType) return;
  _currentMenuScreenType = type;
  switch (type) {
    case MenuScreenType::MainMenu: _journeySystem.ShowJourneyScreen(); break;
    case MenuScreenType::Heroes: _heroesSystem.ShowHeroesScreen(); break;
    case MenuScreenType::Upgrades: _upgradesSystem.ShowUpgradesScreen(); break;
    default: Engine::Log::Error("Нет настройки действия для типа экрана {0}", Engine::EnumName(type));
  }
  SelectOnBottomPanels(type);
}

void MenuLoopSystem::SelectOnBottomPanels(MenuScreenType type) {
  for (const auto& screen : _screenManager.ScreenInstances()) {
    const BottomPanel* panel = BottomPanelOf(*screen);
    if (!panel) continue;
    for (const auto& button : panel->Buttons) {
      const bool isSelected = button->ButtonType == type;
      button->SetButtonImage(isSelected ? _menuConfig.SelectedBottomPanelButtonSprite
                                        : _menuConfig.UnselectedBottomPanelButtonSprite);
      button->IconImageTransform->SetLocalPosition(
          {0, isSelected ? _menuConfig.SelectedIconPositionY : _menuConfig.UnselectedIconPositionY});
      button->SetActiveText(isSelected);
    }
  }
}

void MenuLoopSystem::HideAbandonRunButton() {
  if (auto* settings = _screenManager.GetScreen<Settings::SettingsScreen>()) settings->SetAbandonRunButtonActive(false);
}

void MenuLoopSystem::ShowHeroesTutorial() {
  const auto* screen = _screenManager.GetScreen<HeroesScreen>();
  if (!screen || screen->HeroElements.empty()) return;
  _tutorialSystem.ShowTutorial(Hint::OpenHero, 1, &screen->HeroElements.front()->Owner());
  _tutorialSystem.OnHideTutorial.Add(this, &MenuLoopSystem::ShowJourneyTutorial);
}

void MenuLoopSystem::ShowJourneyTutorial(int sequence, int step) {
  if (sequence != Hint::LevelUp || step != 1) return;
  _tutorialSystem.OnHideTutorial.Remove(this, &MenuLoopSystem::ShowJourneyTutorial);
  ShowJourneyTutorialAfterDelay();
}

void MenuLoopSystem::ShowJourneyTutorialAfterDelay() {
  const Tutorial::TutorialStepConfig* step = _tutorialConfig.GetTutorialStepConfig(Hint::StartRun, 1);
  Engine::Sequence(*this).AppendInterval(step ? step->PreShowDelay : 0).AppendCallback([this] {
    // A quick player has found the start button alone, and the journey must not cover that run.
    if (Progress().IsTutorialComplete) return;
    ShowScreen(MenuScreenType::MainMenu);
    if (const auto* screen = _screenManager.GetScreen<JourneyScreen>()) {
      _tutorialSystem.ShowTutorial(Hint::StartRun, 1, &screen->MainLocationInfoPanel->StartLevelButton->Owner());
    }
  });
}

void MenuLoopSystem::ToMenuFromGame(bool /*isWin*/, bool needToUpgrades) {
  HideAbandonRunButton();
  _currentMenuScreenType = MenuScreenType::None;

  if (!Progress().IsTutorialComplete && IsHintDone(Progress(), Hint::PreviousShot)) {
    _dataStorageSystem.Save<MetaStorageData>();
    ShowScreen(MenuScreenType::Heroes);
    if (!IsHintDone(Progress(), Hint::LevelUp)) ShowHeroesTutorial();
    return;
  }
  ShowScreen(needToUpgrades ? MenuScreenType::Heroes : MenuScreenType::MainMenu);
}

void MenuLoopSystem::GetReward() { BankRun(false); }

// A run closed on its result is banked as leaving it would have banked it, and one whose banking was cut short is
// banked no further than it got. Neither is offered again.
void MenuLoopSystem::SettleStoredRun() {
  auto& run = _dataStorageSystem.GetStorageData<GameLoopStorageData>();
  if (run.IsFinished()) {
    for (const Core::GameLoop::CardRewardData& cards : run.WonCards) run.AddCardReward(cards);
    return BankRun(true);
  }
  const auto& heroes = _dataStorageSystem.GetStorageData<AllPlayerStorageData>();
  if (run.RunNumber == 0 || run.RunNumber >= Core::Storage::NextRunNumber(Progress(), heroes)) return;
  run.Clear();  // banked, though its file could not be cleared then
  _dataStorageSystem.Save<GameLoopStorageData>();
}

// Each record takes the run once, in one write along with the number of the run, so that neither a failed write nor
// the game closing between two of them can bank a run twice. The run is cleared.
void MenuLoopSystem::BankRun(bool countsWin) {
  auto& run = _dataStorageSystem.GetStorageData<GameLoopStorageData>();
  const auto isDue = [&run](int& lastBanked) {
    if (run.RunNumber == 0) return true;  // nothing earned, or a run from before runs were counted
    if (lastBanked >= run.RunNumber) return false;
    lastBanked = run.RunNumber;
    return true;
  };

  const bool isBanked = _dataStorageSystem.SaveTogether([&] {
    MetaStorageData& progress = Progress();
    if (isDue(progress.LastBankedRunNumber)) {
      _softCurrencySystem.AddCurrency(run.GetRewardData(RewardType::Soft).Value);
      _playerInfoSystem.AddPlayerExp(run.GetRewardData(RewardType::Exp).Value);
      _bottomPanelAttentionSystem.Refresh();  // a new level may have opened the next upgrade
      // As the result opened the next location, in case that did not reach the file.
      if (countsWin && run.Result == Core::Storage::RunResult::Won && progress.IsTutorialComplete &&
          run.LocationId == progress.LastOpenedLocationId) {
        ++progress.LastOpenedLocationId;
      }
      _dataStorageSystem.Save<MetaStorageData>();
    }

    auto& heroes = _dataStorageSystem.GetStorageData<AllPlayerStorageData>();
    if (isDue(heroes.LastBankedRunNumber)) {
      for (const Core::GameLoop::RewardData& reward : run.RewardsData) {
        if (reward.Value < 0 || !reward.IsCardReward()) continue;
        _addPlayerCardSystem.AddCards(reward.PlayerType, reward.Value);  // which opens the hero
        if (const auto* hero = _playersConfig.GetPlayerConfig(reward.PlayerType)) {
          Engine::Analytics::CustomEvent(fmt::format("GotHero:{0}:{1}", hero->HeroName, reward.Value));
        }
      }
      _dataStorageSystem.Save<AllPlayerStorageData>();
    }
  });

  run.Clear();
  // Otherwise the finished run stays on disk, and the next launch banks whatever did not reach its file.
  if (isBanked) _dataStorageSystem.Save<GameLoopStorageData>();
}

}  // namespace Meta::MenuLoop
