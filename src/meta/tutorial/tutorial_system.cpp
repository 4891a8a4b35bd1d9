/*
 * Shows tutorial hints over the current screen and records their progress. A step asked for with a
 * target first waits in _waitingSteps; Show then creates its view, adds it to _shownSteps and
 * marks it as started. HideTutorial takes the step out of either list, marks it complete and
 * raises OnHideTutorial. A UI target is lifted to a high sorting order and lowered again on
 * hiding, while a field target is only pointed at, and may be followed each frame.
 */
#include "meta/tutorial/tutorial_system.h"

#include "common/utils/extensions.h"
#include "common/utils/lookup.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "meta/tutorial/type_writer.h"

namespace Meta::Tutorial {

using Core::Storage::MetaStorageData;

constexpr int LiftedSortingOrder = 1000;
// Four legs are two taps, there and back twice. An even count ends where it began, so the endless
// loop restarts without a jump.
constexpr int TappingLegs = 4;
constexpr float TappingPause = 0.3f;

TutorialSystem::TutorialSystem(Common::IScreenManager& screenManager,
                               Core::Storage::IDataStorageSystem& dataStorageSystem, Common::IMainCamera& mainCamera,
                               Common::IFrameCycle& frameCycle, const TutorialConfig& tutorialConfig)
    : _screenManager(screenManager),
      _dataStorageSystem(dataStorageSystem),
      _mainCamera(mainCamera),
      _tutorialConfig(tutorialConfig) {
  frameCycle.OnUpdate.Add(this, &TutorialSystem::FollowTarget);
}

void TutorialSystem::ShowTutorial(int sequence, int step) {
  const TutorialStepConfig* config = _tutorialConfig.GetTutorialStepConfig(sequence, step);
  if (!config || IsShown({sequence, step})) return;
  // Showing the step now replaces any wait for it, whose timer would otherwise show it a second
  // time.
  DropWaits({sequence, step});
  Show(*config, nullptr);
}

void TutorialSystem::ShowTutorial(int sequence, int step, Engine::Object* target) {
  const StepData key{sequence, step};
  const TutorialStepConfig* config = _tutorialConfig.GetTutorialStepConfig(sequence, step);
  if (!config || IsShown(key)) return;

  // Asked for twice, a step comes when the first wait ends. The second counts only if that one is dropped.
  const auto show = [this, key, config, target = Engine::Ref(target)] {
    // Leaves the list first, or DropWaits below would kill the very sequence that is running this.
    // Waits of one step share one ShowDelay, so the first match is the one that has ended.
    _waitingSteps.erase(std::ranges::find(_waitingSteps, key, &WaitingStep::Key));
    // With its button gone from the screen, nothing could ever close the faded back. The step still counts as
    // asked for, as the menu tells a player who has left the tutorial battle behind by it.
    if (target && target->HasFrame() && !target->IsActive()) return MarkStarted(key);
    DropWaits(key);
    Show(*config, target);
  };
  _waitingSteps.push_back({key, Engine::Sequence(*this).AppendInterval(config->ShowDelay).AppendCallback(show)});
}

void TutorialSystem::HideTutorial(int sequence, int step) {
  const StepData key{sequence, step};
  if (const auto shown = std::ranges::find(_shownSteps, key, &ShownStep::Key); shown != _shownSteps.end()) {
    Lower(shown->Target);
    shown->View->Owner().Destroy();  // the pointer's motion and the skip delay end with it
    _shownSteps.erase(shown);
  } else if (DropWaits(key)) {
    MarkStarted(key);  // the player did it before being asked
  } else {
    return;
  }
  Progress().GetTutorialStorageData(key).IsComplete = true;
  // Raised last, when the step is off the lists, so that a listener can already ask for another
  // one.
  OnHideTutorial.Raise(sequence, step);
}

void TutorialSystem::HideAll() {
  while (!_waitingSteps.empty()) DropWaits(_waitingSteps.back().Key);
  // A copy, as HideTutorial erases from _shownSteps. Newest first matters when two steps lifted
  // one target: with a canvas order of 5, the first stored 5 and the second 1000, so undoing the
  // second and then the first ends at 5.
  const std::vector<ShownStep> lastFirst(_shownSteps.rbegin(), _shownSteps.rend());
  for (const ShownStep& shown : lastFirst) HideTutorial(shown.Key.Sequence, shown.Key.Step);
}

void TutorialSystem::FinishTutorial() {
  // Set before the hints go, so that listeners of OnHideTutorial already see the tutorial as
  // complete.
  Progress().IsTutorialComplete = true;
  _dataStorageSystem.Save<MetaStorageData>();
  HideAll();
}

bool TutorialSystem::IsShown(StepData key) const { return Common::FindRow(_shownSteps, &ShownStep::Key, key); }

// Returns whether anything was waiting, by which HideTutorial tells a step done early from one not
// asked for.
bool TutorialSystem::DropWaits(StepData key) {
  const auto isOfStep = [key](const WaitingStep& waiting) { return waiting.Key == key; };
  for (const WaitingStep& waiting : _waitingSteps) {
    if (isOfStep(waiting)) waiting.Delay.Kill();
  }
  return std::erase_if(_waitingSteps, isOfStep) > 0;
}

void TutorialSystem::Show(const TutorialStepConfig& config, Engine::Object* target) {
  const StepData key{config.Sequence, config.Step};
  // A hint belongs to the screen that was shown alone, not to the settings that may lie over it just now.
  const auto& screens = _screenManager.ShownScreens();
  Engine::Object* screen = screens.empty() ? nullptr : &screens.front()->Owner();
  const Engine::Ref<TypeWriter> view = _tutorialConfig.TypeWriterTemplate.Instantiate(screen);
  _shownSteps.push_back({key, view});
  // The step is listed before this, as PointAt stores the lifted target in its entry for Lower to
  // undo.
  if (target) PointAt(*target, config, _shownSteps.back());

  view->TextPanelRoot->SetAnchoredPosition(
      {0, config.TextTopPosition ? _tutorialConfig.TopPositionY : _tutorialConfig.BottomPositionY});
  view->ShowHint(config.Text);
  view->PointerRoot->SetActive(config.ShowCursor);
  // Comes after PointAt, because a tap is measured from where the pointer stands by then.
  if (config.ShowCursor) StartPointerAction(*view->PointerRoot, config.PointerActionType);
  view->SetActiveTransparentSkipButton(config.NeedTransparentSkipButton);
  if (config.NeedTransparentSkipButton) AllowSkip(*view, key);

  const auto& configs = _tutorialConfig.StepConfigs;
  // The address gives the place in the list, counted from 1: the third config is sent as
  // TutorialStep:3.
  const auto number = std::ranges::find(configs, &config) - configs.begin() + 1;
  Engine::Analytics::CustomEvent(fmt::format("TutorialStep:{0}", number));
  MarkStarted(key);
}

void TutorialSystem::PointAt(Engine::Object& target, const TutorialStepConfig& config, ShownStep& shown) {
  Engine::Object& pointer = *shown.View->PointerRoot;
  if (target.HasFrame()) {
    shown.Target = Lift(target);
    pointer.SetPosition(target.Position() + config.StartCursorDeltaPosition);
    shown.View->FadedBackTransform->SetActive(true);
    return;
  }

  pointer.SetPosition(ScreenPointOf(target) + config.StartCursorDeltaPosition);
  if (config.FollowTargetCursor) {
    // One pointer is followed at a time: a later step that follows its target takes over from the
    // former.
    _currentPointerRoot = &pointer;
    _currentPointerTarget = &target;
    _currentPointerDeltaPosition = config.StartCursorDeltaPosition;
  }
}

// A target without a canvas gets one, and SourceSortingOrder stays empty. Lower takes that as the
// sign to destroy the canvas rather than restore an order.
TutorialSystem::TargetData TutorialSystem::Lift(Engine::Object& target) {
  TargetData data{target.Get<Engine::Canvas>(), target.Get<Engine::TouchReceiver>()};
  if (data.Canvas) {
    data.SourceSortingOrder = data.Canvas->SortingOrder;
  } else {
    data.Canvas = &target.Add<Engine::Canvas>();
  }
  if (!data.TouchReceiver) data.TouchReceiver = &target.Add<Engine::TouchReceiver>();
  data.Canvas->OverrideSorting = true;
  data.Canvas->SortingOrder = LiftedSortingOrder;
  return data;
}

void TutorialSystem::Lower(const TargetData& target) {
  // A step with no target, or with one on the field, has lifted nothing.
  if (!target.Canvas) return;
  if (target.SourceSortingOrder) {
    target.Canvas->SortingOrder = *target.SourceSortingOrder;
    return;
  }
  if (target.TouchReceiver) target.TouchReceiver->DestroyComponent();
  target.Canvas->DestroyComponent();
}

void TutorialSystem::StartPointerAction(Engine::Object& pointer, PointerActionType type) const {
  // These two types keep the pointer still, so they need no row in the config.
  if (type == PointerActionType::None || type == PointerActionType::Idle) return;
  const PointerActionConfigData* action = _tutorialConfig.GetPointerActionConfigData(type);
  if (!action) return;

  if (type == PointerActionType::ShootingDrag) {
    pointer.SetAnchoredPosition(action->StartPosition);
    Engine::TweenAnchoredPosition(pointer, action->TargetPosition, action->Duration).SetLoops(Engine::Tween::Forever);
    return;
  }
  const Engine::Tween taps =
      Engine::TweenAnchoredPosition(pointer, pointer.AnchoredPosition() + action->TargetPosition, action->Duration)
          .SetEase(Engine::Ease::Linear)
          .SetLoops(TappingLegs, Engine::LoopType::Yoyo);
  Engine::Sequence(pointer).Append(taps).AppendInterval(TappingPause).SetLoops(Engine::Tween::Forever);
}

/// Not at once, so that a tap meant for something else does not close a hint unread.
void TutorialSystem::AllowSkip(TypeWriter& view, StepData key) {
  Common::MotionExtensions::DelayedCall(view, _tutorialConfig.SkippableTutorialMinDuration, [this, &view, key] {
    view.OnSkipButtonClick.Add(this, [this, key] { HideTutorial(key.Sequence, key.Step); });
  });
}

void TutorialSystem::FollowTarget() {
  if (!_currentPointerRoot || !_currentPointerTarget) return;
  _currentPointerRoot->SetPosition(ScreenPointOf(*_currentPointerTarget) + _currentPointerDeltaPosition);
}

Engine::Vec2 TutorialSystem::ScreenPointOf(const Engine::Object& fieldObject) const {
  // With no camera the point is (0, 0), which leaves the pointer at its delta position alone.
  const Engine::Camera* camera = _mainCamera.Camera();
  return camera ? camera->WorldToScreen(fieldObject.Position()) : Engine::Vec2(0);
}

void TutorialSystem::MarkStarted(StepData key) {
  Progress().GetTutorialStorageData(key).IsStarted = true;
  _dataStorageSystem.Save<MetaStorageData>();
}

MetaStorageData& TutorialSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

}  // namespace Meta::Tutorial
