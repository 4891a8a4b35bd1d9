/*
 * Covers what the menu screens share: the tab bar, the banking of a finished run, the return from
 * battle and the attention marks on the tabs. Most tests change the progress through Bank, which
 * adds rewards to the run's data and raises the signal that pays them out. They then read the
 * saves or look up a tab's mark through MarkOf.
 */
#include "meta/menu_loop/bottom_panel.h"
#include "meta/menu_loop/menu_fixture.h"

namespace Meta::MenuLoop {
namespace {

using Engine::JournalKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Engine::Object& MarkOf(MenuScreenType type) {
  for (const auto& button : Shown<BottomPanel>().Buttons) {
    if (button->ButtonType == type) return *button->AttentionTransform;
  }
  throw std::runtime_error("no such tab");
}

TEST(MenuLoop, OpensOnTheJourneyAndSwitchesScreensFromTheBar) {
  TestGame game(MenuGame());
  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
  EXPECT_THAT(game.Reported(JournalKind::Sound), Contains("music_lobby"));

  for (const std::string tab : {"Upgrades", "Heroes", "Journey"}) {
    Press(game, tab + "Button");
    EXPECT_THAT(game.Screens(), ElementsAre(tab + "Screen"));
    // Of all the tabs, just the open one shows its label.
    for (const auto& button : Shown<BottomPanel>().Buttons) {
      EXPECT_EQ(button->Owner().Find("Label")->IsActive(), button->Owner().Name() == tab + "Button");
    }
  }

  Press(game, "SettingsButton");
  EXPECT_FALSE(game.FindButton("AbandonRunButton"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(MenuLoop, BanksARunOnce) {
  TestGame game(MenuGame({.SoftCurrencyAmount = 5}));
  game.Data<GameLoopStorageData>().AddCardReward({PlayerType::Hero_1, 3});
  game.Data<GameLoopStorageData>().AddCardReward({PlayerType::Hero_2, 4});

  Bank(game, 120, 30);
  // A second payout with nothing new must change nothing: rewards left in the run's data would
  // make 245 coins and 8 cards.
  Bank(game, 0, 0);

  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 125);
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerExp, 30);
  // Hero_2 was not in the save; its first cards add it, opened, at level 1.
  EXPECT_THAT(game.Saved<AllPlayerStorageData>().PlayerStoragesData,
              Contains(Core::Storage::PlayerStorageData{PlayerType::Hero_2, 1, 4, true}));
  EXPECT_THAT(game.Reported(JournalKind::Analytics), Contains("GotHero:Robin:3").Times(1));
}

TEST(MenuLoop, ComesBackFromABattleToTheScreenThatItAsksFor) {
  TestGame game(MenuGame());
  // The second flag leads to the heroes, despite its name.
  game.Services().GameLoop.OnToMenu.Raise(false, /*needToUpgrades=*/true);
  EXPECT_EQ(game.TopScreen(), "HeroesScreen");
  game.Services().GameLoop.OnToMenu.Raise(true, /*needToUpgrades=*/false);
  EXPECT_EQ(game.TopScreen(), "JourneyScreen");
}

TEST(MenuLoop, GivesTheDefaultHeroBackWhenTheSavesAreWiped) {
  TestGame game(MenuGame({.CurrentPlayerType = PlayerType::Hero_2, .SoftCurrencyAmount = 300}));

  game.Services().Storage.ClearAll();
  Press(game, "StartLevelButton");
  game.Wait(1);

  EXPECT_EQ(game.TopScreen(), "GameScreen");
  EXPECT_EQ(game.Saved<MetaStorageData>().CurrentPlayerType, PlayerType::Hero_1);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(AttentionMarks, TheHeroesMarkNeedsAnOpenedHeroWithCoinsAndCards) {
  // The first hero lacks one card of 5, and the second has plenty but is closed, so neither earns
  // the mark.
  GameOptions options = MenuGame({.SoftCurrencyAmount = 100000}, 1, 4);
  options.Heroes->PlayerStoragesData.push_back({PlayerType::Hero_2, 1, 999, false});
  TestGame game(options);
  EXPECT_FALSE(MarkOf(MenuScreenType::Heroes).IsActive());

  game.Data<GameLoopStorageData>().AddCardReward({PlayerType::Hero_1, 1});
  Bank(game, 0, 0);
  EXPECT_TRUE(MarkOf(MenuScreenType::Heroes).IsActive());

  // Leaves 100000 - 99901 = 99 coins, one short of the price.
  Bank(game, -99901, 0);
  EXPECT_FALSE(MarkOf(MenuScreenType::Heroes).IsActive());
}

TEST(AttentionMarks, TheUpgradesMarkFollowsLevelsAndPurchases) {
  TestGame game(MenuGame({.SoftCurrencyAmount = 1000, .PlayerUpgradeBoughtCount = 2}));
  Press(game, "UpgradesButton");
  game.Wait(1);

  // Links 2 and 3 ask for player levels 2 and 3. The first 200 exp reaches level 2 but not 3, so
  // after the purchase the mark is off again until the next pass. Their prices, 90 and 110, are
  // well within the 1000 coins.
  for (const int link : {2, 3}) {
    EXPECT_FALSE(MarkOf(MenuScreenType::Upgrades).IsActive());
    Bank(game, 0, 200);
    EXPECT_TRUE(MarkOf(MenuScreenType::Upgrades).IsActive());
    // The index counts from the end of the four-link chain: link 2 is button 1 and link 3 is
    // button 0.
    Press(game, "SelectButton", 3 - link);
    Press(game, "BuyButton");
    game.Wait(1);
  }
  EXPECT_FALSE(MarkOf(MenuScreenType::Upgrades).IsActive());
}

TEST(AttentionMarks, AMarkJumpsAgainAndAgainWithoutDrifting) {
  // 50 coins are exactly the price of the first link, which lights the mark.
  TestGame game(MenuGame({.SoftCurrencyAmount = 50}));
  const Engine::Object& mark = MarkOf(MenuScreenType::Upgrades);
  game.Wait(1.2f);
  const float restY = Shown<BottomPanel>().Buttons.front()->AttentionTransform->AnchoredPosition().y;

  for (int jump = 0; jump < 3; ++jump) {
    EXPECT_TRUE(game.WaitUntil([&] { return mark.AnchoredPosition().y > restY + 30; }, 8));
    // Compares exactly with a height read once before the loop, so even a tiny offset left by a
    // landing would fail here.
    EXPECT_TRUE(game.WaitUntil([&] { return mark.AnchoredPosition().y == restY; }, 2));
  }
}

}  // namespace
}  // namespace Meta::MenuLoop
