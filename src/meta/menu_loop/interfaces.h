#pragma once

#include "engine/core/ref.h"
#include "engine/tasks/task.h"

namespace Meta::MenuLoop {

/// The shell of the menu: starts the game, switches between the menu's screens and banks what a run has earned.
class IMenuLoopSystem : public Engine::Tracked {
 public:
  /// Loads the saves, then opens the menu or, for a new player, the tutorial battle.
  virtual Engine::Task InitializeAsync() = 0;
};

// The menu loop initializes each of the following once, after the saves are loaded.

/// The row of locations from which runs are started and continued.
class IJourneySystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
  virtual void ShowJourneyScreen() = 0;
  virtual void StartTutorial() = 0;
};

/// The grid of heroes, and the screen on which one is levelled up.
class IHeroesSystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
  virtual void ShowHeroesScreen() = 0;
};

/// The shop of the chain of player upgrades.
class IUpgradesSystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
  virtual void ShowUpgradesScreen() = 0;
};

/// Marks the buttons of the bottom bar behind which something can be bought.
class IBottomPanelAttentionSystem : public Engine::Tracked {
 public:
  virtual void Initialize() = 0;
  /// Coins and cards are watched; whoever changes anything else that a mark depends on calls this.
  virtual void Refresh() = 0;
};

}  // namespace Meta::MenuLoop
