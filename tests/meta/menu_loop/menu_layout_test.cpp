/*
 * Opens the menu screens with huge amounts at four window shapes, and checks on each that texts
 * fit and buttons can be reached. The test does the walking, and ExpectReadableAndInReach measures
 * whatever is on show at that moment, so it has to be called after each step that changes the
 * screen.
 */
#include "engine/platform/screen.h"
#include "meta/menu_loop/menu_fixture.h"
#include "meta/menu_loop/upgrades/upgrades_screen.h"

namespace Meta::MenuLoop {
namespace {


constexpr float LeastTouchSize = 150;
constexpr float LeastTextSize = 42;

void ExpectReadableAndInReach(TestGame& game) {
  SCOPED_TRACE(game.TopScreen());
  game.Wait(0.6f);
  for (const auto& text : game.Texts()) {
    EXPECT_TRUE(text.Fits && text.Size >= LeastTextSize) << text.Text;
  }

  const Engine::Rect screen{{-5, -5}, Engine::Screen::Size() + 5.0f};  // the tabs' outlines overlap the edges
  for (const Engine::Button* button : Engine::Scenes::FindAll<Engine::Button>()) {
    // Measures the area that takes touches, in world space, which may differ from what is drawn.
    const Engine::Rect box = button->Owner().World().Bounds(button->TouchRect());
    EXPECT_GE(std::min(box.Size().x, box.Size().y), LeastTouchSize) << button->Owner().Name();
    const bool isWhole = screen.Contains(box.Min) && screen.Contains(box.Max);
    const bool scrolls = button->Owner().GetInParents<Engine::ScrollView>() != nullptr;
    // A button may be wholly outside the screen or inside a scroll view; one cut by the edge
    // fails.
    EXPECT_TRUE(isWhole || scrolls || !screen.Overlaps(box)) << button->Owner().Name();
  }
}

TEST(MenuLayout, EveryScreenHoldsTheLargestAmountsAtEveryShape) {
  constexpr int most = std::numeric_limits<int>::max();
  AllPlayerStorageData heroes;
  for (int hero = 1; hero <= 9; ++hero) heroes.PlayerStoragesData.push_back({static_cast<PlayerType>(hero), 9, 9999, true});

  // The shapes run from 420:980, or 9:21, to 750:1000, or 3:4.
  for (const glm::ivec2 size : {glm::ivec2(420, 980), {450, 975}, {540, 960}, {750, 1000}}) {
    SCOPED_TRACE(size.x);
    TestGame game({.Progress = MetaStorageData{.SoftCurrencyAmount = most, .PlayerLevel = 20, .PlayerUpgradeBoughtCount = 38},
                   .Run = GameLoopStorageData{.LocationId = 0, .LevelId = 0},
                   .Heroes = heroes,
                   .Size = size});
    ExpectReadableAndInReach(game);

    Press(game, "RejectLevelButton");
    // The check before the loop covers the first location and the one after each press covers the
    // next, so the last is measured too.
    for (ExpectReadableAndInReach(game); game.FindButton("RightButton"); ExpectReadableAndInReach(game)) Press(game, "RightButton");

    Press(game, "HeroesButton");
    for (int hero = 0; hero < 9; ++hero) {
      Press(game, "ElementButton", hero);
      ExpectReadableAndInReach(game);
      if (hero > 0) Press(game, "OpenButton");
      ExpectReadableAndInReach(game);
      Press(game, "CloseButton");
    }

    Press(game, "UpgradesButton");
    game.Wait(0.6f);
    // With 38 links bought, 36 and 37 are owned, 38 is next and 39 lies beyond it.
    for (int link = 36; link < 40; ++link) {
      game.Tap(Shown<UpgradesScreen>().UpgradeElements[link]->Owner().Position());
      ExpectReadableAndInReach(game);
      game.Tap({20, 1500});  // beside the panel, to close it
    }
  }
}

}  // namespace
}  // namespace Meta::MenuLoop
