#pragma once

#include <deque>

#include "common/screens/interfaces.h"
#include "core/enemies/configs.h"
#include "core/game_loop/configs.h"
#include "core/game_loop/interfaces.h"
#include "core/storage/interfaces.h"
#include "engine/tween/tween.h"
#include "meta/menu_loop/configs.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace Meta::MenuLoop {

class JourneyScreen;
class LocationInfoPanel;

/// Shows the locations one card at a time, starts a run at the shown one, and offers to continue an interrupted run.
/// There are only three cards: after a slide they jump back to their places and are filled anew.
class JourneySystem final : public IJourneySystem {
 public:
  JourneySystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
                Core::GameLoop::IGameLoopSystem& gameLoopSystem, Tutorial::ITutorialSystem& tutorialSystem,
                Sounds::ISoundsSystem& soundsSystem, const Core::GameLoop::GameLoopConfig& gameLoopConfig,
                const MenuConfig& menuConfig, const Core::Enemies::EnemiesConfig& enemiesConfig)
      : _screenManager(screenManager),
        _dataStorageSystem(dataStorageSystem),
        _gameLoopSystem(gameLoopSystem),
        _tutorialSystem(tutorialSystem),
        _soundsSystem(soundsSystem),
        _gameLoopConfig(gameLoopConfig),
        _menuConfig(menuConfig),
        _enemiesConfig(enemiesConfig) {}

  void Initialize() override;
  void ShowJourneyScreen() override;
  void StartTutorial() override;

 private:
  Core::Storage::MetaStorageData& Progress() const;
  int LocationCount() const { return static_cast<int>(_gameLoopConfig.LocationConfigs.size()); }
  bool HasLocation(int id) const { return id >= 0 && id < LocationCount(); }
  bool IsOpened(int id) const;

  void PlaceCardsAround(int id);
  void FillCard(LocationInfoPanel& card, int id);
  void SetArrows();

  void LeftButtonClick() { Slide(-1); }
  void RightButtonClick() { Slide(+1); }
  void Slide(int direction);
  void EndSlide(int id);
  void CancelSlides();

  void StartLevelButtonClick();
  void OfferStoredRun();
  void ContinueLevelButtonClick();
  void RejectLevelButtonClick();
  void StopListeningToDialog();

  Common::IScreenManager& _screenManager;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Core::GameLoop::IGameLoopSystem& _gameLoopSystem;
  Tutorial::ITutorialSystem& _tutorialSystem;
  Sounds::ISoundsSystem& _soundsSystem;
  const Core::GameLoop::GameLoopConfig& _gameLoopConfig;
  const MenuConfig& _menuConfig;
  const Core::Enemies::EnemiesConfig& _enemiesConfig;

  Engine::Ref<JourneyScreen> _screen;
  int _shownLocationId = 0;  // runs ahead of the cards while they slide
  Engine::Vec2 _mainPanelPosition{0}, _leftPanelPosition{0}, _rightPanelPosition{0};
  std::deque<Engine::Tween> _changeLocationSequencesQueue;  // the first is playing, the rest are paused
};

}  // namespace Meta::MenuLoop
