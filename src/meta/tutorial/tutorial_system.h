/*
 * Shows and hides tutorial hints, each named by a sequence and a step. A step is kept in one list
 * with its delay tween while it waits, and in another with its view and its lifted target once it
 * is on screen. Both lists key their entries by StepData, so the same key finds a step in either
 * state. The last three fields are shared state of another kind: they describe the single pointer
 * that tracks an object on the field.
 */
#pragma once

#include <optional>
#include <vector>

#include "common/scene/interfaces.h"
#include "common/screens/interfaces.h"
#include "core/storage/interfaces.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "meta/tutorial/configs.h"
#include "meta/tutorial/interfaces.h"

namespace Meta::Tutorial {

class TutorialSystem : public ITutorialSystem {
 public:
  TutorialSystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
                 Common::IMainCamera& mainCamera, Common::IFrameCycle& frameCycle,
                 const TutorialConfig& tutorialConfig);

  void ShowTutorial(int sequence, int step) override;
  void ShowTutorial(int sequence, int step, Engine::Object* target) override;
  void HideTutorial(int sequence, int step) override;
  void HideAll() override;
  void FinishTutorial() override;

 private:
  /// How a piece of UI was lifted above the faded back.
  struct TargetData {
    Engine::Ref<Engine::Canvas> Canvas;
    Engine::Ref<Engine::TouchReceiver> TouchReceiver;
    // Doubles as the mark of where the canvas came from: a value is the sorting order the target
    // had before the hint.
    std::optional<int> SourceSortingOrder;  // none when the canvas was added for the hint
  };

  struct WaitingStep {
    StepData Key;
    Engine::Tween Delay;
  };

  struct ShownStep {
    StepData Key;
    Engine::Ref<TypeWriter> View;
    TargetData Target;
  };

  // Lift and Lower are a pair: the record that Lift returns is what Lower works from, so it stays
  // in the shown step for as long as the target is lifted.
  static TargetData Lift(Engine::Object& target);
  static void Lower(const TargetData& target);

  bool IsShown(StepData key) const;
  /// False when the step was not waiting.
  bool DropWaits(StepData key);
  void Show(const TutorialStepConfig& config, Engine::Object* target);
  void PointAt(Engine::Object& target, const TutorialStepConfig& config, ShownStep& shown);
  void StartPointerAction(Engine::Object& pointer, PointerActionType type) const;
  void AllowSkip(TypeWriter& view, StepData key);
  void FollowTarget();
  Engine::Vec2 ScreenPointOf(const Engine::Object& fieldObject) const;
  void MarkStarted(StepData key);
  Core::Storage::MetaStorageData& Progress() const;

  // Held by reference, so these must outlive the system.
  Common::IScreenManager& _screenManager;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Common::IMainCamera& _mainCamera;
  const TutorialConfig& _tutorialConfig;

  std::vector<WaitingStep> _waitingSteps;
  std::vector<ShownStep> _shownSteps;  // in the order shown

  // The one pointer that follows something on the field.
  Engine::Ref<Engine::Object> _currentPointerRoot;
  Engine::Ref<Engine::Object> _currentPointerTarget;
  Engine::Vec2 _currentPointerDeltaPosition{0};
};

}  // namespace Meta::Tutorial
