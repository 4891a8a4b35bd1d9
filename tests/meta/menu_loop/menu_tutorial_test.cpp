/*
 * Plays the menu part of the tutorial from a prepared save, or from a tutorial battle just left,
 * through to the first real run. AfterTheTutorialBattle builds the save, and FollowTheHints walks
 * the rest of the way and makes the closing checks. A test therefore only has to bring the game
 * into an awkward state in between: short of coins, quit midway or ahead of the hints.
 */
#include "meta/menu_loop/menu_fixture.h"
#include "meta/settings/settings_screen.h"
#include "meta/tutorial/type_writer.h"

namespace Meta::MenuLoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player who has won the tutorial battle and quit at the first hint of the menu.
GameOptions AfterTheTutorialBattle(int coins, int heroLevel, int cards) {
  GameOptions options = MenuGame({.SoftCurrencyAmount = coins}, heroLevel, cards);
  options.TutorialComplete = false;
  // Started while TutorialComplete is false: together they put the player after the battle but
  // before the end of the tutorial.
  options.Progress->GetTutorialStorageData(7, 1).IsStarted = true;
  return options;
}

bool IsHintShown() { return Engine::Scenes::FindFirst<Tutorial::TypeWriter>() != nullptr; }

/// Waits for each hint and taps the one thing that it leaves to tap, until the first real run has begun.
void FollowTheHints(TestGame& game) {
  // Three hints at most. A player already on GameScreen skips the loop and goes straight to the
  // closing checks.
  for (int hint = 0; hint < 3 && game.TopScreen() != "GameScreen"; ++hint) {
    ASSERT_TRUE(game.WaitUntil(IsHintShown, 10)) << "on " << game.TopScreen();
    game.Wait(0.5f);
    std::vector<Engine::Vec2> choices;
    for (const auto& button : game.Buttons()) {
      if (button.Reachable && button.Interactable) choices.push_back(button.At);
    }
    // No choice would trap the player and two would let him stray from the hint, so exactly one
    // button must be both reachable and interactable. A failed ASSERT leaves only this function;
    // the calling test runs on.
    ASSERT_EQ(choices.size(), 1u) << "on " << game.TopScreen();
    game.Tap(choices.front());
    game.Step();
  }
  game.Wait(5);
  EXPECT_THAT(game.Screens(), ElementsAre("GameScreen"));
  EXPECT_TRUE(game.Saved<MetaStorageData>().IsTutorialComplete);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(MenuTutorial, LeadsToTheFirstRunWhateverThePlayerCanPay) {
  // Level 2 takes 100 coins and 5 cards. One coin or one card less leaves the hero at level 1, and
  // the hints must still lead on. The last player has plenty of both and stays at 3.
  const struct {
    int Coins, Level, Cards, LevelAfter;
  } players[] = {{100, 1, 5, 2}, {99, 1, 5, 1}, {100, 1, 4, 1}, {9000, 3, 50, 3}};

  for (const auto& player : players) {
    SCOPED_TRACE(testing::Message() << player.Coins << " coins, " << player.Cards << " cards");
    TestGame game(AfterTheTutorialBattle(player.Coins, player.Level, player.Cards));
    FollowTheHints(game);
    EXPECT_EQ(game.Saved<AllPlayerStorageData>().PlayerStoragesData.front().Level, player.LevelAfter);
  }
}

TEST(MenuTutorial, AnAbandonedTutorialBattleStillLeadsToTheFirstRun) {
  TestGame game({.TutorialComplete = false});
  game.Wait(1);
  ASSERT_THAT(game.Screens(), ElementsAre("GameScreen"));
  EXPECT_THAT(game.Reported(Engine::JournalKind::Sound), testing::Not(testing::Contains("music_lobby")));
  game.Data<MetaStorageData>().GetTutorialStorageData(4, 1).IsComplete = true;

  // Raised on the screen itself, so the settings need not be opened. The battle is left within
  // this call: HeroesScreen is expected before the next Step.
  game.Services().Screens.GetScreen<Settings::SettingsScreen>()->OnAbandonRunButtonClick.Raise();

  EXPECT_THAT(game.Screens(), ElementsAre("HeroesScreen"));
  game.Step();
  FollowTheHints(game);
}

TEST(MenuTutorial, ATutorialBattleClosedOnItsResultIsFoughtAgainAndPaysNothingYet) {
  for (const bool isWin : {true, false}) {
    SCOPED_TRACE(isWin ? "won" : "lost");
    TestGame game({.TutorialComplete = false});
    game.Wait(1);
    ASSERT_THAT(game.Screens(), ElementsAre("GameScreen"));
    // A copy from before the result, to compare with the save after the relaunch. An ordinary run
    // closed on its result is banked at the next launch, but this battle must leave coins,
    // experience and cards as they were.
    const auto before = game.Saved<MetaStorageData>();
    const int cardsBefore = game.Saved<AllPlayerStorageData>().PlayerStoragesData.front().CardCount;
    if (isWin) {
      game.Services().GameLoop.ForceWin();
    } else {
      game.Services().GameLoop.ForceLose();
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameEndScreen"; }, 10));

    game.Relaunch();
    game.Wait(1);

    EXPECT_THAT(game.Screens(), ElementsAre("GameScreen"));
    EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, before.SoftCurrencyAmount);
    EXPECT_EQ(game.Saved<MetaStorageData>().PlayerExp, before.PlayerExp);
    EXPECT_EQ(game.Saved<AllPlayerStorageData>().PlayerStoragesData.front().CardCount, cardsBefore);
    EXPECT_FALSE(game.Saved<GameLoopStorageData>().IsFinished());
  }
}

TEST(MenuTutorial, LeavingTheHeroesBeforeTheFirstHintStillReachesTheMenuNextTime) {
  TestGame game({.TutorialComplete = false});
  game.Wait(1);
  game.Data<MetaStorageData>().GetTutorialStorageData(4, 1).IsComplete = true;
  game.Services().Screens.GetScreen<Settings::SettingsScreen>()->OnAbandonRunButtonClick.Raise();
  game.Step();
  Press(game, "JourneyButton");
  game.Wait(2);

  game.Relaunch();
  game.Wait(1);
  EXPECT_THAT(game.Screens(), testing::Not(ElementsAre("GameScreen")));
  FollowTheHints(game);
}

TEST(MenuTutorial, GoesOnAfterQuittingAtAnyStep) {
  const char* const taps[] = {"ElementButton", "LevelUpButton"};
  // Quits after 0, 1 or 2 taps: at count 1 only ElementButton has been pressed, at count 2
  // LevelUpButton as well.
  for (int count = 0; count <= 2; ++count) {
    SCOPED_TRACE(count);
    TestGame game(AfterTheTutorialBattle(100, 1, 5));
    for (int tap = 0; tap < count; ++tap) {
      ASSERT_TRUE(game.WaitUntil(IsHintShown, 10));
      Press(game, taps[tap]);
    }
    game.Relaunch();
    FollowTheHints(game);
  }
}

TEST(MenuTutorial, TheHeroScreenShowsTheLevelBoughtAtOnce) {
  // Of the 16 cards the purchase takes 5, which leaves the 11 shown against the 10 needed next.
  TestGame game(AfterTheTutorialBattle(610, 1, 16));
  ASSERT_TRUE(game.WaitUntil(IsHintShown, 10));
  Press(game, "ElementButton");
  ASSERT_TRUE(game.WaitUntil(IsHintShown, 10));
  // Cleared so that the sound and haptic counts below belong to the purchase alone.
  game.Journal.clear();

  Press(game, "LevelUpButton");

  for (const char* text : {"lv2", "11/10", "500", "+7", "1.5k"}) EXPECT_TRUE(game.Shows(text)) << text;
  EXPECT_FALSE(game.Shows("lv1"));
  EXPECT_THAT(game.Reported(Engine::JournalKind::Sound), testing::Contains("button_tap").Times(1));
  EXPECT_THAT(game.Reported(Engine::JournalKind::Haptic), ElementsAre("Success"));
  FollowTheHints(game);
}

TEST(MenuTutorial, ASecondTapOnLevelUpDoesNotOverdraw) {
  TestGame game(AfterTheTutorialBattle(100, 1, 5));
  Press(game, "ElementButton");

  Press(game, "LevelUpButton");
  // The first tap took all 100 coins, so this one must change neither the balance nor the level.
  Press(game, "LevelUpButton");

  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 0);
  EXPECT_EQ(game.Saved<AllPlayerStorageData>().PlayerStoragesData.front().Level, 2);
  FollowTheHints(game);
}

TEST(MenuTutorial, APlayerWhoOutrunsTheHintsIsLeftToPlay) {
  TestGame game(AfterTheTutorialBattle(100, 1, 5));

  for (const char* button : {"ElementButton", "LevelUpButton", "JourneyButton"}) Press(game, button);
  EXPECT_FALSE(game.FindButton("RightButton")) << "it would put a closed location under the last hint";
  Press(game, "StartLevelButton");

  FollowTheHints(game);
  EXPECT_FALSE(IsHintShown());
}

TEST(MenuTutorial, TheLevelUpHintNeverCoversAnotherHerosDeadButton) {
  TestGame game(AfterTheTutorialBattle(100, 1, 5));

  Press(game, "ElementButton");
  Press(game, "CloseButton");
  Press(game, "ElementButton", 1);
  Press(game, "OpenButton");

  // A hint over a dead button would leave FollowTheHints with no choice to tap instead of one.
  FollowTheHints(game);
}

}  // namespace
}  // namespace Meta::MenuLoop
