/*
 * Plays from whatever screen is up, move by move, until a goal is met. `PlayUntil` waits, thinks,
 * asks the goal and lets `MakeMove` choose by the name of the top screen; the other public methods
 * only supply goals.
 */
#include "support/newcomer.h"

#include <stdexcept>

namespace Testing {

using Core::Storage::MetaStorageData;

void Newcomer::PlayUntil(const std::function<bool()>& goal) {
  constexpr int MaxMoves = 500;
  for (int move = 0; move < MaxMoves; ++move) {
    // The answer is not needed, as `MakeMove` looks at the screen itself.
    WaitForTurn();
    Wait(Thinking);
    if (goal()) return;
    MakeMove();
    Step();
  }
  throw std::runtime_error("the newcomer is stuck on " + TopScreen());
}

void Newcomer::PlayUntilScreen(std::string_view screen) {
  PlayUntil([&] { return TopScreen() == screen; });
}

void Newcomer::PlayUntilHint(int sequence) {
  PlayUntil([&] { return Data<MetaStorageData>().GetTutorialStorageData(sequence, 1).IsStarted; });
}

void Newcomer::FinishTutorial() {
  // The flag is read from the save, so being complete in memory is not enough.
  PlayUntil([this] { return CanShoot() && Saved<MetaStorageData>().IsTutorialComplete; });
}

void Newcomer::MakeMove() {
  const std::string screen = TopScreen();
  if (screen == "GameScreen") {
    if (CanShoot()) TakeTurn();
  } else if (screen == "HeroesScreen") {
    TapFirstOf({"OpenButton", "ElementButton"});
  } else if (screen == "ChooseBuffScreen") {
    TapFirstOf({"BuyButton", "CloseButton"});
    Wait(0.1f);
  } else if (!TapFirstOf({"WinToMenuButton", "LoseToMenuButton", "LoseRestartLocationButton", "ContinueLevelButton",
                          "StartLevelButton", "LevelUpButton", "JourneyButton"})) {
    Wait(0.1f);  // the screen is still on its way
  }
}

void Newcomer::TakeTurn() {
  if (!FindButton("SettingsButton")) return TapButton("InspectLocationButton");  // a hint has covered all else

  constexpr Aim Backwards{200, 1}, Furthest{45, 1};
  const std::vector<EnemyState> enemies = Enemies();
  const EnemyState nearest = std::ranges::min(enemies, {}, [](const EnemyState& enemy) { return enemy.Feet.x; });
  // `TryDraw` does not throw when something covers the field; the move is then lost and the next
  // one looks afresh. A head out of reach gets a shot at 45 degrees.
  TryDraw(Misses ? Backwards : SolveAim(nearest.Head).value_or(Furthest));
  Up();
}

bool Newcomer::TapFirstOf(std::initializer_list<std::string_view> buttons) {
  for (const std::string_view name : buttons) {
    const std::optional<VisibleButton> button = FindButton(name);
    // A button that is shown but cannot be pressed is passed over, so the order of the names is
    // the order of preference.
    if (!button || !button->Interactable) continue;
    Tap(button->At);
    return true;
  }
  return false;
}

}  // namespace Testing
