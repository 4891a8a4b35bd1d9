/*
 * Pages through the three locations of MenuGame and starts, resumes or gives up runs from there.
 * The middle card's description tells which location is shown, and it is looked up afresh on each
 * call because the screen can be replaced in between. Location and level ids count from zero,
 * while the texts count from one.
 */
#include "meta/menu_loop/journey/journey_screen.h"
#include "meta/menu_loop/menu_fixture.h"

namespace Meta::MenuLoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string MiddleCardText() {
  return Shown<JourneyScreen>().MainLocationInfoPanel->Owner().Find("DescriptionText")->Get<Engine::Text>()->GetText();
}

TEST(Journey, QuickTapsSlideOneAfterAnotherToAClosedLocation) {
  TestGame game(MenuGame());
  const Engine::Object& card = Shown<JourneyScreen>().MainLocationInfoPanel->Owner();
  const Engine::Vec2 rest = card.Position();
  EXPECT_FALSE(game.FindButton("LeftButton"));

  game.TapButton("RightButton");
  // Comes while the first slide is under way; it must wait its turn, so "Second" appears before
  // "Third".
  game.TapButton("RightButton");
  EXPECT_TRUE(game.WaitUntil([] { return MiddleCardText() == "Second"; }, 1));
  game.Wait(1);

  EXPECT_EQ(MiddleCardText(), "Third");
  EXPECT_EQ(card.Position(), rest);
  EXPECT_FALSE(game.FindButton("StartLevelButton")->Interactable);
}

TEST(Journey, ASlideNeitherStartsAClosedLocationNorOutlivesTheScreen) {
  TestGame game(MenuGame());

  game.TapButton("RightButton");
  // Raises the click directly, past any check that a tap on the button would meet.
  Shown<JourneyScreen>().MainLocationInfoPanel->StartLevelButton->OnClick.Raise();
  ASSERT_EQ(game.TopScreen(), "JourneyScreen");

  Press(game, "HeroesButton");
  Press(game, "JourneyButton");
  game.Wait(1);
  EXPECT_EQ(MiddleCardText(), "First");
}

TEST(Journey, AFinishedJourneyShowsAndStartsTheLastLocation) {
  // Three locations have ids 0 to 2, so 3 means that all are finished. The run starts at 2 and the
  // progress stays 3.
  TestGame game(MenuGame({.LastOpenedLocationId = 3}));

  EXPECT_FALSE(game.FindButton("RightButton"));
  Press(game, "StartLevelButton");

  EXPECT_EQ(game.Saved<GameLoopStorageData>().LocationId, 2);
  EXPECT_EQ(game.Saved<MetaStorageData>().LastOpenedLocationId, 3);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Journey, AnInterruptedRunIsOfferedUntilItIsGivenUp) {
  GameOptions options = MenuGame({.LastOpenedLocationId = 1});
  options.Run = {.LocationId = 1, .LevelId = 2};
  TestGame game(options);
  EXPECT_TRUE(game.Shows("You are at location 2 level 3"));

  Press(game, "ContinueLevelButton");
  EXPECT_THAT(game.Screens(), ElementsAre("GameScreen"));
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Wave 3/"); }));

  // Continuing does not use up the offer: after a relaunch it is there to reject.
  game.Relaunch();
  Press(game, "RejectLevelButton");
  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));

  game.Relaunch();
  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
}

}  // namespace
}  // namespace Meta::MenuLoop
