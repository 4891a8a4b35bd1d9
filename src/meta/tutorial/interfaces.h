#pragma once

#include "engine/core/event.h"

namespace Engine {
class Object;
}

namespace Meta::Tutorial {

/// Shows and hides hints, and marks them in the progress record. When each one comes is up to its caller.
class ITutorialSystem : public Engine::Tracked {
 public:
  /// With the sequence and the step.
  Engine::Event<int, int> OnHideTutorial;

  virtual void ShowTutorial(int sequence, int step) = 0;
  /// After the step's delay, pointing at a piece of UI or at something on the field. The target may be null.
  virtual void ShowTutorial(int sequence, int step, Engine::Object* target) = 0;
  /// Completes a step that is shown, or still waiting for its delay.
  virtual void HideTutorial(int sequence, int step) = 0;
  /// Completes the shown steps, and drops the waiting ones.
  virtual void HideAll() = 0;
  virtual void FinishTutorial() = 0;
};

}  // namespace Meta::Tutorial
