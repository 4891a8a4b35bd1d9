/*
 * Plays the game as a newcomer, from an empty save folder through the tutorial. The first test
 * follows one smooth path up to the first bought upgrade, comparing saved data before and after
 * each payment. The second runs a table of mishaps: each one disturbs the tutorial at some point,
 * then the newcomer finishes it and the same end state is expected. Hints are followed through the
 * analytics journal, which gives their numbers in the order shown.
 */
#include <gmock/gmock.h>

#include "support/newcomer.h"

namespace Testing {
namespace {

using Core::GameLoop::RewardType;
using Core::Players::PlayerType;
using Core::Storage::AllPlayerStorageData;
using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> HintsShown(const TestGame& game) {
  constexpr std::string_view Prefix = "TutorialStep:";
  std::vector<int> hints;
  for (const std::string& event : game.Reported(Engine::JournalKind::Analytics)) {
    // An event "TutorialStep:4" yields 4: the prefix is cut off and the number after it is read.
    if (event.starts_with(Prefix)) hints.push_back(std::stoi(event.substr(Prefix.size())));
  }
  return hints;
}

int HeroLevel(const TestGame& game) {
  return game.Saved<AllPlayerStorageData>().GetPlayerStorageData(PlayerType::Hero_1).Level;
}

void Press(TestGame& game, std::string_view button) {
  game.TapButton(button);
  // Gives the game a second to act on the tap before the caller looks at the result.
  game.Wait(1);
}

TEST(NewPlayer, GoesFromAnEmptySaveFolderToHerFirstUpgrade) {
  // Does not wait for loading, so the loading screen is still there to be checked below.
  Newcomer game({.TutorialComplete = false, .WaitsForLoading = false});
  ASSERT_TRUE(std::filesystem::is_empty(game.Options().Saves));
  EXPECT_EQ(game.TopScreen(), "LoadingScreen");

  game.PlayUntilScreen("GameEndScreen");
  // The hints come in this order, not by number: 4 and 5 appear before 3.
  EXPECT_THAT(HintsShown(game), ElementsAre(1, 2, 4, 5, 3, 6)) << "even a perfect shot sees them all";
  EXPECT_TRUE(game.FindButton("WinToMenuButton"));

  game.PlayUntilHint(9);
  EXPECT_THAT(HintsShown(game), ElementsAre(1, 2, 4, 5, 3, 6, 7, 8, 9));
  EXPECT_EQ(game.TopScreen(), "JourneyScreen");
  EXPECT_EQ(HeroLevel(game), 2);
  EXPECT_EQ(game.Saved<MetaStorageData>().LastOpenedLocationId, 0);

  game.PlayUntilScreen("GameEndScreen");
  EXPECT_THAT(game.Reported(Engine::JournalKind::Analytics), Contains(testing::HasSubstr("stage1")));
  // Copied before the button is pressed, because the reward is banked on the way to the menu and
  // the sums below need the old amounts.
  const auto before = game.Saved<MetaStorageData>();
  const int earned = game.Data<GameLoopStorageData>().GetRewardData(RewardType::Soft).Value;
  ASSERT_GT(earned, 0);
  // This battle may be won or lost; the reward must be banked either way.
  Press(game, game.FindButton("WinToMenuButton") ? "WinToMenuButton" : "LoseToMenuButton");
  const auto banked = game.Saved<MetaStorageData>();
  EXPECT_EQ(banked.SoftCurrencyAmount, before.SoftCurrencyAmount + earned);
  // Pairs compare the level first and experience second, so going from level 1 with 90 to level 2
  // with 5 counts as progress although the experience fell.
  EXPECT_GT(std::pair(banked.PlayerLevel, banked.PlayerExp), std::pair(before.PlayerLevel, before.PlayerExp));
  EXPECT_EQ(game.Saved<GameLoopStorageData>().LocationId, -1);

  const auto& upgrade = *game.Services().Config.UpgradesConfig->UpgradeConfigs.front();
  // A reference to the live data, so the condition below sees coins and levels change as she plays
  // on.
  const auto& progress = game.Data<MetaStorageData>();
  game.PlayUntil([&] {
    return !game.IsInRun() && progress.SoftCurrencyAmount >= upgrade.Cost &&
           progress.PlayerLevel >= upgrade.PlayerLevel;
  });
  // Taken by value just before the purchase; reading it later through the reference would give the
  // reduced amount.
  const int coins = progress.SoftCurrencyAmount;
  Press(game, "UpgradesButton");
  const std::vector<VisibleButton> buttons = game.Buttons();
  // False sorts before true, so reachable SelectButtons come first and the smallest y wins among
  // them: (false, 200) beats (false, 500), and both beat (true, 10).
  const auto lowestRung = std::ranges::min_element(buttons, {}, [](const VisibleButton& button) {
    return std::pair(button.Name != "SelectButton" || !button.Reachable, button.At.y);
  });
  game.Tap(lowestRung->At);
  game.Wait(1);
  Press(game, "BuyButton");
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerUpgradeBoughtCount, 1);
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, coins - upgrade.Cost);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

/// Something that befalls a newcomer on her way through the tutorial.
struct Mishap {
  std::string Name;
  std::function<void(Newcomer&)> Happen;
  // Tells the final check whether the hero should end above level 1.
  bool CanPayForLevel = true;
  // Asset patches have to be known before the game starts, so they are data here and not a part of
  // Happen.
  std::map<std::string, std::string> Patches{};

  friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.Name; }
};

void QuitAt(Newcomer& game, int hint) {
  game.PlayUntilHint(hint);
  game.Relaunch();
  game.Wait(1);
  // Quitting at hints 1 to 6 throws her back to the first wave and hint 1. Later hints come after
  // that battle, so there is no fresh start to check.
  if (hint > 6) return;
  EXPECT_TRUE(game.Shows("Wave 1/")) << "the battle starts afresh";
  EXPECT_EQ(HintsShown(game).back(), 1);
}

void LoseAt(Newcomer& game, int hint) {
  game.PlayUntilHint(hint);
  game.Misses = true;
  game.PlayUntilScreen("GameEndScreen");
  // Must be reset, or the newcomer would go on missing and could not finish the tutorial
  // afterwards.
  game.Misses = false;
  EXPECT_FALSE(game.FindButton("LoseToMenuButton")) << "only another try is offered";
  Press(game, "LoseRestartLocationButton");
}

/// The first try cannot be abandoned; one that follows a loss at the last wave can.
void Abandon(Newcomer& game) {
  game.PlayUntilHint(2);
  Press(game, "SettingsButton");
  EXPECT_FALSE(game.FindButton("AbandonRunButton"));
  Press(game, "CloseButton");
  // This ends with a press on restart, so the settings below are opened during the second try.
  LoseAt(game, 6);
  Press(game, "SettingsButton");
  Press(game, "AbandonRunButton");
  EXPECT_EQ(game.TopScreen(), "HeroesScreen");
}

/// Gets in ahead of the shop's hint with these taps.
void RushTheShop(Newcomer& game, std::string_view button, int taps) {
  game.WaitForTurn();
  // No thinking time brings her to the shop as fast as possible. The two seconds set afterwards
  // hold her back, so that the taps below come before her own next move.
  game.Thinking = 0;
  game.PlayUntilScreen("ChooseBuffScreen");
  game.Thinking = 2;
  game.Step();
  for (int tap = 0; tap < taps; ++tap) game.TapButton(button);
}

std::vector<Mishap> Mishaps() {
  // The second level costs 1000000, far more than she has, so the tutorial must end without a
  // level-up.
  const std::string dearLevels = R"({"_playerLevelConfigsData": [{"_damage": 500, "_health": 500},
                                       {"_cost": 1000000, "_damage": 600, "_health": 600}]})";
  std::vector<Mishap> mishaps = {
      {"QuitsAtTheResult",
       [](Newcomer& game) {
         game.PlayUntilScreen("GameEndScreen");
         game.Relaunch();
       }},
      {"Abandons", Abandon, false},
      {"ClosesTheShopBeforeItsHint", [](Newcomer& game) { RushTheShop(game, "CloseButton", 1); }},
      {"SpendsAllOnRedrawsBeforeTheShopsHint",
       [](Newcomer& game) {
         RushTheShop(game, "RefreshButton", 12);
         // Shows that the redraws really used up the coins; otherwise this case would test
         // nothing.
         EXPECT_FALSE(game.FindButton("BuyButton").value_or(VisibleButton{}).Interactable);
       }},
      {"IsTooPoorToLevelUp", [](Newcomer&) {}, false, {{"configs/players/hero_1", dearLevels}}},
  };
  for (int hint = 1; hint <= 9; ++hint) {
    // The hint is captured by value because the function runs long after the loop has ended.
    mishaps.push_back({fmt::format("QuitsAtHint{}", hint), [hint](Newcomer& game) { QuitAt(game, hint); }});
  }
  for (const int hint : {2, 6}) {
    mishaps.push_back({fmt::format("LosesAfterHint{}", hint), [hint](Newcomer& game) { LoseAt(game, hint); }});
  }
  for (const int milliseconds : {0, 150, 300}) {  // the last is caught by a hint in mid-draw
    // Thinking is in seconds, so 150 becomes 0.15.
    mishaps.push_back({fmt::format("ActsWithin{}ms", milliseconds),
                       [milliseconds](Newcomer& game) { game.Thinking = static_cast<float>(milliseconds) / 1000; }});
  }
  return mishaps;
}

class TheTutorial : public testing::TestWithParam<Mishap> {};

// The name reads on into the parameter, as in IsFinishedByAPlayerWho/QuitsAtHint3.
TEST_P(TheTutorial, IsFinishedByAPlayerWho) {
  Newcomer game({.TutorialComplete = false, .Patches = GetParam().Patches});
  GetParam().Happen(game);

  game.FinishTutorial();
  const std::vector<int> hints = HintsShown(game);
  // The hints are noted before these five seconds and compared after them, so one that was still
  // waiting out a delay would be caught.
  game.Wait(5);

  EXPECT_THAT(game.Screens(), ElementsAre("GameScreen"));
  EXPECT_EQ(HintsShown(game), hints) << "no hint comes late";
  // A hint left over the field would take the touch and the draw would fail.
  EXPECT_TRUE(game.TryDraw({45, 1})) << "nor is one left over the field";
  EXPECT_EQ(HeroLevel(game) > 1, GetParam().CanPayForLevel);
  EXPECT_EQ(game.Saved<MetaStorageData>().LastOpenedLocationId, 0);
  EXPECT_GE(game.Saved<MetaStorageData>().SoftCurrencyAmount, 0);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// The names come from the PrintTo of Mishap, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(NewPlayer, TheTutorial, testing::ValuesIn(Mishaps()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
