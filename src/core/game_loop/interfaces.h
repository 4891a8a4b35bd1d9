#pragma once

#include "engine/core/event.h"

namespace Core::GameLoop {

/// Runs one battle from its first wave until the player leaves it.
class IGameLoopSystem : public Engine::Tracked {
 public:
  /// With whether the run was won, and whether to open the heroes screen instead of the journey.
  Engine::Event<bool, bool> OnToMenu;
  /// The run is over: its rewards are to be banked and its record cleared now.
  Engine::Event<> OnNeedGetReward;

  /// Until its hints have been seen, the tutorial's location is played whatever the id.
  virtual void StartGame(int locationId, int levelId, int waveId) = 0;

  // For the cheat panel. The three that force a result do nothing unless a run is undecided.
  virtual void ForceWin() = 0;
  virtual void ForceLose() = 0;
  virtual void SetDefaultTimeScale(float timeScale) = 0;
  virtual void ForceCompleteTutorial() = 0;
};

}  // namespace Core::GameLoop
