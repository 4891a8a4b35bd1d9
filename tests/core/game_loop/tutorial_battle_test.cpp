/*
 * Plays the tutorial battle from a fresh profile the way different newcomers would, and checks
 * that each of them ends with a win and enough to level up the hero. Play makes the moves, with a
 * Pupil setting the pace and the aim, and can stop as soon as a given hint has started. The hints
 * are read back from the analytics journal, and ExpectAWinThatLeadsToTheLevelUp checks the common
 * ending, so it has to follow a Play that reached the result.
 */
#include <gmock/gmock.h>

#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Storage::MetaStorageData;
using testing::ElementsAre;
using testing::IsEmpty;

/// How a newcomer plays the tutorial battle.
struct Pupil {
  float Thinking = 1.5f;  // seconds before each move; with none, he is faster than the hints
  bool Misses = false;
};

// Keeps the order in which the hints were reported, which is not the order of their numbers.
std::vector<std::string> HintsShown(const BattleGame& game) {
  std::vector<std::string> hints = game.Reported(Engine::JournalKind::Analytics);
  std::erase_if(hints, [](const std::string& event) { return !event.starts_with("TutorialStep:"); });
  return hints;
}

/// Plays until the result is up, or until the hint with that number has been started.
void Play(BattleGame& game, Pupil pupil = {}, int untilHint = 7) {
  // The limit turns a battle that is stuck into a failure instead of an endless loop.
  for (int move = 0; move < 300; ++move) {
    // The result is ignored on purpose: the shop, a hint or the result may be up instead of a
    // turn, and the checks below sort that out.
    game.WaitForTurn();
    game.Wait(pupil.Thinking);
    if (game.TopScreen() == "GameEndScreen") return;
    if (game.Data<MetaStorageData>().GetTutorialStorageData(untilHint, 1).IsStarted) return;

    if (game.TopScreen() == "ChooseBuffScreen") {
      const auto card = game.FindButton("BuyButton");
      // Buys whenever the card can be paid for and closes the shop otherwise, so the battle goes
      // on either way.
      game.TapButton(card && card->Interactable ? "BuyButton" : "CloseButton");
      ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameScreen"; }, 10));
    } else if (!game.FindButton("SettingsButton")) {
      game.TapButton("InspectLocationButton");  // a hint has covered all else
    } else if (pupil.Misses) {
      game.Shoot({200, 1});
    } else {
      game.ShootAt(game.Enemies().at(0).Head);
    }
  }
  FAIL() << "the battle does not end";
}

void ExpectAWinThatLeadsToTheLevelUp(BattleGame& game) {
  game.Wait(1);
  game.TapButton("WinToMenuButton");
  game.Wait(2);
  EXPECT_EQ(game.TopScreen(), "HeroesScreen");
  EXPECT_EQ(HintsShown(game).back(), "TutorialStep:7");

  const auto& hero = *game.Services().Config.PlayersConfig->PlayerConfigs.front();
  const auto& saved = game.Data<Core::Storage::AllPlayerStorageData>().GetPlayerStorageData(hero.PlayerType);
  // The win must pay for level 2 in both coins and cards, or the last hint would lead to a
  // level-up that the player cannot afford.
  EXPECT_GE(game.Services().SoftCurrency.GetAmount(), hero.GetLevelConfigData(2)->Cost);
  EXPECT_GE(saved.CardCount, hero.GetLevelConfigData(2)->CostCards);
  EXPECT_EQ(game.Data<MetaStorageData>().LastOpenedLocationId, 0);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(TutorialBattle, ShowsEveryHintEvenToAPerfectShot) {
  BattleGame game({.TutorialComplete = false});
  Play(game);
  // Hint 3 comes after 5 here. Hint 7 is missing because it starts only in the menu, after the
  // win.
  EXPECT_THAT(HintsShown(game), ElementsAre("TutorialStep:1", "TutorialStep:2", "TutorialStep:4", "TutorialStep:5",
                                            "TutorialStep:3", "TutorialStep:6"));
  ExpectAWinThatLeadsToTheLevelUp(game);
}

TEST(TutorialBattle, IsFinishedByAPlayerWhoActsBeforeEachHint) {
  for (const float thinking : {0.0f, 0.15f, 0.3f}) {  // the last is caught by a hint in mid-draw
    BattleGame game({.TutorialComplete = false});
    Play(game, {.Thinking = thinking});
    ExpectAWinThatLeadsToTheLevelUp(game);
  }
}

// For each of the six hints of the battle, quits as it starts and launches again. The battle must
// begin at its first wave and first hint, whatever had been saved, and still be winnable to the
// end.
TEST(TutorialBattle, StartsAfreshAfterQuittingAtAnyHint) {
  for (int hint = 1; hint <= 6; ++hint) {
    SCOPED_TRACE(hint);
    BattleGame game({.TutorialComplete = false});
    Play(game, {}, hint);
    game.Relaunch();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Wave 1/"));
    EXPECT_EQ(HintsShown(game).back(), "TutorialStep:1");
    Play(game);
    ExpectAWinThatLeadsToTheLevelUp(game);
  }
}

// Loses once early and once at the last hint of the battle. There must be no way to the menu, only
// the restart, and the battle after it must lead to the same ending.
TEST(TutorialBattle, ALossOffersOnlyAnotherTry) {
  for (const int hint : {2, 6}) {
    SCOPED_TRACE(hint);
    BattleGame game({.TutorialComplete = false});
    Play(game, {}, hint);
    // Continues the same battle, now missing each shot until the hero falls and the result comes
    // up.
    Play(game, {.Misses = true});
    EXPECT_FALSE(game.FindButton("LoseToMenuButton"));
    game.TapButton("LoseRestartLocationButton");
    Play(game);
    ExpectAWinThatLeadsToTheLevelUp(game);
  }
}

}  // namespace
}  // namespace Testing
