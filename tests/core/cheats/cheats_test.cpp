/*
 * Taps the cheat panel as a player would and checks the saves, the screens and the log. Both Cheat
 * helpers unfold the panel and fold it again, so a test starts and leaves each cheat with the
 * panel closed. The later tests seed old progress, clear it from the menu or in mid-run, and then
 * require the game to behave like a new one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/newcomer.h"

namespace Core::Cheats {
namespace {

using Players::PlayerType;
using Storage::AllPlayerStorageData;
using Storage::MetaStorageData;
using testing::ElementsAre;
using testing::IsEmpty;

/// Opens the panel, taps one cheat, and folds the panel away again.
void Cheat(Testing::TestGame& game, const std::string& button) {
  game.TapButton("SwitchShownCheatsPanel");
  game.TapButton(button);
  game.TapButton("SwitchShownCheatsPanel");
}

/// The same for a cheat that takes a number, with this text in place of the field's.
void Cheat(Testing::TestGame& game, const std::string& name, const std::string& text) {
  game.TapButton("SwitchShownCheatsPanel");
  game.TapButton(name + "InputField/InputField");
  // Twenty backspaces empty the field first, which is enough for up to twenty characters of old
  // text.
  game.App().TypeText(std::string(20, '\b') + text);
  // The typed text is given a frame to arrive before the button reads the field.
  game.Step();
  game.TapButton(name + "InputField/Button");
  game.TapButton("SwitchShownCheatsPanel");
}

TEST(Cheats, TheShippedGameHasNoPanelAndWithCheatsItStartsFolded) {
  // This game is a temporary, so it is gone before the second one is created.
  EXPECT_FALSE(Testing::TestGame().FindButton("SwitchShownCheatsPanel"));

  const Testing::TestGame game({.Cheats = true});
  EXPECT_TRUE(game.FindButton("SwitchShownCheatsPanel"));
  EXPECT_FALSE(game.FindButton("WinButton"));
}

TEST(Cheats, ANumberFieldTakesWholeNumbersAndLogsAnythingElse) {
  Testing::TestGame game({.Cheats = true});
  for (const char* text : {"500", "-100", " +7 "}) Cheat(game, "AddSoftCurrency", text);
  EXPECT_THAT(game.Errors(), IsEmpty());

  // The last value is one above the largest int, so it must be refused and not wrapped round.
  for (const std::string text : {"12a", "", "1 2", "+-3", "2147483648"}) {
    // Clearing first lets the check demand exactly one error for each text.
    game.Journal.clear();
    Cheat(game, "AddSoftCurrency", text);
    EXPECT_THAT(game.Errors(), ElementsAre("Не удалось распарсить в int строку " + text));
  }
  // 500 - 100 + 7 = 407, so none of the refused texts changed the purse.
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 407);
}

TEST(Cheats, LevelsUpgradesAndCardsAreChangedAndSaved) {
  Testing::TestGame game({.Cheats = true, .Progress = MetaStorageData{.PlayerUpgradeBoughtCount = 2}});

  Cheat(game, "SetPlayerLevel", "7");
  Cheat(game, "AddPlayerLevel", "-2");
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerLevel, 5);
  // Added to 5 this would overflow an int, so the level has to stop at the largest value.
  Cheat(game, "AddPlayerLevel", "2147483647");
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerLevel, std::numeric_limits<int>::max());

  Cheat(game, "ClearUpgradesDataButton");
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerUpgradeBoughtCount, 0);

  Cheat(game, "AddHeroesCards", "5");
  const auto heroes = game.Saved<AllPlayerStorageData>().PlayerStoragesData;
  // An empty list would let the loop below pass without checking a hero.
  ASSERT_THAT(heroes, testing::Not(IsEmpty()));
  for (const auto& hero : heroes) EXPECT_TRUE(hero.CardCount == 5 && hero.IsOpened);
}

TEST(Cheats, ABattleIsSpedUpAndDecidedOnce) {
  for (const bool wins : {true, false}) {
    auto game = Testing::BattleGame::InRun({.Game = {.Cheats = true}});
    Cheat(game, "DefaultTimeScaleButton3");
    EXPECT_EQ(Engine::Time::Scale(), 3);

    Cheat(game, wins ? "WinButton" : "LoseButton");
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameEndScreen"; }));
    // The opposite cheat comes when the battle is already decided and must not turn the result
    // round.
    Cheat(game, wins ? "LoseButton" : "WinButton");
    game.Wait(3);
    EXPECT_EQ(game.FindButton("WinToMenuButton").has_value(), wins);
  }
}

TEST(Cheats, AfterClearingAllTheNextRunStartsWithTheDefaultHeroAndAnEmptyPurse) {
  // Built without InRun, so that the save is cleared before a run is started from the menu.
  Testing::BattleGame game(
      {.Cheats = true,
       .Progress = MetaStorageData{.CurrentPlayerType = PlayerType::Hero_3, .SoftCurrencyAmount = 900},
       .Heroes = AllPlayerStorageData{{{PlayerType::Hero_3, 4, 0, true}}}});

  Cheat(game, "ClearAllDataButton");
  Cheat(game, "AddSoftCurrency", "1");
  game.TapButton("StartLevelButton");

  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_EQ(game.Services().Player.PlayerConfig()->PlayerType, PlayerType::Hero_1);
  // The coin was added after clearing, so the purse must hold 1 and not 901.
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 1);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Cheats, ClearingAllInTheMenuLeavesNothingOfTheOldSavesOnTheScreen) {
  const auto wordsOf = [](const Testing::TestGame& game) {
    std::vector<std::string> words;
    for (const auto& text : game.Texts()) words.push_back(text.Text);
    return words;
  };
  for (const char* tab : {"JourneyButton", "HeroesButton", "UpgradesButton"}) {
    std::vector<std::string> fresh;
    {
      Testing::TestGame game({.Cheats = true});
      game.TapButton(tab);
      game.Wait(1);
      fresh = wordsOf(game);
    }
    Testing::TestGame game({.Cheats = true,
                            .Progress = MetaStorageData{PlayerType::Hero_3, 900, 3, 10, 1, 1, true, true},
                            .Heroes = AllPlayerStorageData{{{PlayerType::Hero_3, 4, 7, true}}}});
    game.TapButton(tab);
    Cheat(game, "ClearAllDataButton");
    game.Wait(1);

    // The panel is folded again by now, so its labels do not get into the comparison.
    EXPECT_EQ(wordsOf(game), fresh) << tab;
    EXPECT_FALSE(game.Services().Sounds.MuteSound() || game.Services().Sounds.MuteMusic());
  }
}

TEST(Cheats, ClearingAllOnAnyScreenLeadsOnToARunOfTheDefaultHero) {
  for (const char* screen : {"ContinueGameLoopDialogScreen", "GameScreen", "ChooseBuffScreen", "GameEndScreen"}) {
    SCOPED_TRACE(screen);
    // Each screen gets a game of its own, with a saved run to continue and sums of 900'000 that
    // are easy to recognise if they survive.
    Testing::Newcomer game(
        {.Cheats = true,
         .Progress = MetaStorageData{.CurrentPlayerType = PlayerType::Hero_3, .SoftCurrencyAmount = 900'000},
         .Run = Storage::GameLoopStorageData{.LocationId = 0, .LevelId = 0, .PlayerDamage = 900'000},
         .Heroes = AllPlayerStorageData{{{PlayerType::Hero_3, 1, 0, true}}}});
    game.PlayUntilScreen(screen);

    Cheat(game, "ClearAllDataButton");
    // Cleared progress brings the tutorial back, and it has to be playable to the end from any of
    // these screens.
    game.FinishTutorial();

    EXPECT_EQ(game.Services().Player.PlayerConfig()->PlayerType, PlayerType::Hero_1);
    // The saved damage of 900'000 must be gone, and no buff may have raised the new hero's.
    EXPECT_EQ(game.Hero().Damage, game.Hero().StartDamage);
    EXPECT_THAT(game.Buffs(), IsEmpty());
    // The new run may earn something, so the purse is compared with the old sum and not with zero.
    EXPECT_LT(game.Saved<MetaStorageData>().SoftCurrencyAmount, 900'000);
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace Core::Cheats
