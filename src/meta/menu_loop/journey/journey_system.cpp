/*
 * Keeps one location id as the shown one and lays three cards around it, the middle one on that
 * location and the side ones on its neighbours. An arrow changes the id at once and queues a
 * slide; when the slide ends, the cards jump back to their places with new contents and the next
 * slide starts. The start button, the tutorial and the continue dialog lead to StartGame.
 * Initialize has to run before the screen is shown, as it takes the screen and the resting places
 * of the cards.
 */
#include "meta/menu_loop/journey/journey_system.h"

#include <algorithm>

#include "common/utils/saturate.h"
#include "common/utils/string_formatter.h"
#include "meta/menu_loop/journey/continue_game_loop_dialog_screen.h"
#include "meta/menu_loop/journey/journey_screen.h"
#include "meta/menu_loop/menu_tutorial.h"

namespace Meta::MenuLoop {

using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;

namespace {

/// What all its enemies are worth, before any upgrade.
int CoinsOf(const Core::GameLoop::LocationConfig& location) {
  int coins = 0;
  for (const auto& level : location.LevelConfigsData) {
    for (const auto& enemy : level.WaveConfigData.EnemyWaveConfigsData) {
      coins = Common::SaturatingAdd(coins, enemy.EnemyConfig->GetLevelConfigData(enemy.EnemyLevel).SoftReward);
    }
  }
  return coins;
}

}  // namespace

void JourneySystem::Initialize() {
  _screen = _screenManager.GetScreen<JourneyScreen>();
  if (!_screen) return;
  _screen->MainLocationInfoPanel->OnStartLevelButtonClick.Add(this, &JourneySystem::StartLevelButtonClick);
  _screen->OnLeftButtonClick.Add(this, &JourneySystem::LeftButtonClick);
  _screen->OnRightButtonClick.Add(this, &JourneySystem::RightButtonClick);
  // Read before any slide has moved a card: these are both the places the cards return to and the
  // targets of the slides.
  _mainPanelPosition = _screen->MainLocationInfoPanel->Owner().AnchoredPosition();
  _leftPanelPosition = _screen->LeftLocationInfoPanel->Owner().AnchoredPosition();
  _rightPanelPosition = _screen->RightLocationInfoPanel->Owner().AnchoredPosition();
}

void JourneySystem::ShowJourneyScreen() {
  // Winning the last location opens one that does not exist.
  _shownLocationId = std::min(Progress().LastOpenedLocationId, LocationCount() - 1);
  if (!_screenManager.ShowScreen<JourneyScreen>()) return;
  // A slide left from an earlier visit would go on moving the cards and, at its end, refill them
  // around its old id.
  CancelSlides();
  PlaceCardsAround(_shownLocationId);
  SetArrows();
  OfferStoredRun();
}

void JourneySystem::StartTutorial() { _gameLoopSystem.StartGame(0, 0, 0); }

MetaStorageData& JourneySystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

// Progress may point one past the last location, so existence is checked too: with 3 locations and
// LastOpenedLocationId 3, id 2 is opened and id 3 is not.
bool JourneySystem::IsOpened(int id) const { return HasLocation(id) && id <= Progress().LastOpenedLocationId; }

void JourneySystem::PlaceCardsAround(int id) {
  const auto place = [this](LocationInfoPanel& card, Engine::Vec2 position, int cardId) {
    card.Owner().SetAnchoredPosition(position);
    // Beyond either end of the row the card keeps its old contents; SetArrows hides the arrow that
    // would bring it in.
    if (HasLocation(cardId)) FillCard(card, cardId);
  };
  place(*_screen->MainLocationInfoPanel, _mainPanelPosition, id);
  place(*_screen->LeftLocationInfoPanel, _leftPanelPosition, id - 1);
  place(*_screen->RightLocationInfoPanel, _rightPanelPosition, id + 1);
}

void JourneySystem::FillCard(LocationInfoPanel& card, int id) {
  const Core::GameLoop::LocationConfig& location = *_gameLoopConfig.LocationConfigs[id];
  // The cards are reused, so a lookup that finds nothing leaves that part of the card as it was.
  if (const auto* boss = _enemiesConfig.GetEnemyConfig(location.BossType)) card.SetIconSkin(boss->SkinName);
  card.SetDescriptionText(location.Description);
  card.SetSoftRewardText(Common::StringFormatter::FormatNumber(CoinsOf(location)));
  card.SetOpened(IsOpened(id));
  if (const auto* difficulty = _gameLoopConfig.GetDifficultyConfig(location.DifficultyType)) {
    card.SetDifficulty(difficulty->Name, difficulty->NameBackSprite, difficulty->BossBackColor);
  }
}

// An arrow needs only a neighbour on its side, opened or not: with 3 locations, id 0 has just the
// right arrow and id 2 just the left.
void JourneySystem::SetArrows() {
  // The tutorial's last hint lets only the start button be tapped, so a closed location must not be under it.
  const bool isHintDue = IsHintDone(Progress(), Hint::LevelUp) && !IsHintDone(Progress(), Hint::StartRun);
  _screen->LeftButton->Owner().SetActive(!isHintDue && HasLocation(_shownLocationId - 1));
  _screen->RightButton->Owner().SetActive(!isHintDue && HasLocation(_shownLocationId + 1));
}

void JourneySystem::Slide(int direction) {
  Sounds::PlayButtonFeedback(_soundsSystem);
  // The id moves before the cards do, so further taps count from the destination: two quick taps
  // to the right at location 1 give ids 2 and 3, and two slides.
  _shownLocationId += direction;
  SetArrows();

  const bool isForward = direction > 0;
  Engine::Object& leaving = _screen->MainLocationInfoPanel->Owner();
  Engine::Object& coming = (isForward ? _screen->RightLocationInfoPanel : _screen->LeftLocationInfoPanel)->Owner();
  const float duration = _menuConfig.ChangeLocationDuration;
  // The id is captured by value, because _shownLocationId may have moved on by the time this slide
  // ends.
  const Engine::Tween slide = Engine::Sequence(*this)
                                  .Append(Engine::TweenAnchoredPosition(
                                      leaving, isForward ? _leftPanelPosition : _rightPanelPosition, duration))
                                  .Join(Engine::TweenAnchoredPosition(coming, _mainPanelPosition, duration))
                                  .AppendCallback([this, id = _shownLocationId] { EndSlide(id); });
  // A later slide has to wait until EndSlide has put the cards back and refilled them, since all
  // slides move the same three cards.
  if (!_changeLocationSequencesQueue.empty()) slide.Pause();
  _changeLocationSequencesQueue.push_back(slide);
}

// Runs as the last step of the front slide, so the entry popped is the one that has just ended.
// The middle card takes over the location that slid in, and the card that brought it returns to
// its side.
void JourneySystem::EndSlide(int id) {
  PlaceCardsAround(id);
  _changeLocationSequencesQueue.pop_front();
  if (!_changeLocationSequencesQueue.empty()) _changeLocationSequencesQueue.front().Play();
}

void JourneySystem::CancelSlides() {
  for (const Engine::Tween& slide : _changeLocationSequencesQueue) slide.Kill();
  _changeLocationSequencesQueue.clear();
}

void JourneySystem::StartLevelButtonClick() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  // While it slides away, the card of an open location still has a live button.
  if (!IsOpened(_shownLocationId)) return;
  if (!Progress().IsTutorialComplete) {
    _tutorialSystem.HideTutorial(Hint::StartRun, 1);
    _tutorialSystem.FinishTutorial();
  }
  _gameLoopSystem.StartGame(_shownLocationId, 0, 0);
}

void JourneySystem::OfferStoredRun() {
  const auto& run = _dataStorageSystem.GetStorageData<GameLoopStorageData>();
  // A negative location or level id means there is no run to offer.
  if (run.LocationId < 0 || run.LevelId < 0) return;
  auto* dialog = _screenManager.ShowScreen<ContinueGameLoopDialogScreen>(/*showAsSingle=*/false);
  if (!dialog) return;
  dialog->OnContinueLevelButtonClick.Add(this, &JourneySystem::ContinueLevelButtonClick);
  dialog->OnRejectLevelButtonClick.Add(this, &JourneySystem::RejectLevelButtonClick);
  dialog->SetLocationLevelText(run.LocationId, run.LevelId);
}

void JourneySystem::ContinueLevelButtonClick() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  StopListeningToDialog();
  const auto& run = _dataStorageSystem.GetStorageData<GameLoopStorageData>();
  _gameLoopSystem.StartGame(run.LocationId, run.LevelId, 0);
}

void JourneySystem::RejectLevelButtonClick() {
  Sounds::PlayButtonFeedback(_soundsSystem);
  StopListeningToDialog();
  // Cleared in memory alone, the rejected run would still be in its file at the next launch, hence
  // the save.
  _dataStorageSystem.GetStorageData<GameLoopStorageData>().Clear();
  _dataStorageSystem.Save<GameLoopStorageData>();
  _screenManager.HideScreen<ContinueGameLoopDialogScreen>();
}

// OfferStoredRun subscribes whenever it shows the dialog, so without this a later offer would
// handle one tap twice. Both callers are handlers of the dialog's own events, so the dialog exists
// here.
void JourneySystem::StopListeningToDialog() {
  auto* dialog = _screenManager.GetScreen<ContinueGameLoopDialogScreen>();
  dialog->OnContinueLevelButtonClick.RemoveAll(this);
  dialog->OnRejectLevelButtonClick.RemoveAll(this);
}

}  // namespace Meta::MenuLoop
