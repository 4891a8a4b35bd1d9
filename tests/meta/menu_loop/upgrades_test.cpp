/*
 * Drives the upgrades shop, a chain of links bought in order, each explained by a panel that opens
 * over it. The tests enter through UpgradesButton, open links with OpenLink, and then check the
 * texts and buttons shown, the saved coins and count, or where things lie on the screen. World y
 * grows upwards here, with the tabs at the bottom and the top bar above.
 */
#include "meta/menu_loop/bottom_panel.h"
#include "meta/menu_loop/menu_fixture.h"
#include "meta/menu_loop/upgrades/upgrade_info_panel.h"
#include "meta/menu_loop/upgrades/upgrades_screen.h"
#include "support/screen_tours.h"

namespace Meta::MenuLoop {
namespace {

using Engine::JournalKind;
using testing::ElementsAre;

// Opens the panel of the link at this index, counted from 0. A panel still open is closed first by
// a tap beside it. The link is tapped at its position in the world, so it has to be scrolled into
// view and clear of the tabs.
void OpenLink(TestGame& game, int index) {
  if (Shown<UpgradesScreen>().ClosePopupButton->IsLive()) game.Tap({20, 1500});
  game.Tap(Shown<UpgradesScreen>().UpgradeElements[index]->Owner().Position());
  game.Step();
}

TEST(UpgradesShop, ThePanelSaysWhyALinkIsNotOnSale) {
  // One bought, level 2 and 69 coins give each link a different state: 0 is owned, 1 is next but
  // one coin short of its 70, 2 waits for 1, and 3 waits for level 3.
  TestGame game(MenuGame({.SoftCurrencyAmount = 69, .PlayerLevel = 2, .PlayerUpgradeBoughtCount = 1}));
  Press(game, "UpgradesButton");
  const char* const expected[][2] = {{" +1.5k", "Bought"},
                                     {" +15%", "70"},
                                     {" +7", "Unlock previous upgrade first"},
                                     {" +2", "Reach level 3 to unlock"}};

  for (int index = 0; index < 4; ++index) {
    OpenLink(game, index);
    for (const char* text : expected[index]) EXPECT_TRUE(game.Shows(text)) << text;
    const auto buy = game.FindButton("BuyButton");
    EXPECT_EQ(buy.has_value(), index == 1);
    // A missing button passes; the one on link 1 must be there but dead.
    EXPECT_FALSE(buy && buy->Interactable);
  }
}

TEST(UpgradesShop, APurchaseIsCheckedAndPaidWhenItIsPressed) {
  TestGame game(MenuGame({.SoftCurrencyAmount = 125}));
  Press(game, "UpgradesButton");

  OpenLink(game, 0);
  Press(game, "BuyButton");
  EXPECT_FALSE(game.FindButton("BuyButton"));
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 75);

  OpenLink(game, 1);
  // The button came alive with 75 coins against a price of 70. With 10 gone, 65 no longer cover
  // it, so the press must look at the balance again and take nothing.
  Bank(game, -10, 0);  // while the button is live
  Press(game, "BuyButton");
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 65);
  EXPECT_EQ(game.Saved<MetaStorageData>().PlayerUpgradeBoughtCount, 1);
  // Exactly one entry: the refused purchase is not reported.
  EXPECT_THAT(game.Reported(JournalKind::Analytics), ElementsAre("Upgrade:PlayerUpgrade:1"));
}

TEST(UpgradesShop, ScrollsToTheNextLinkOfTheRealChainUnderAStillSky) {
  for (const int bought : {2, 20, 39}) {
    SCOPED_TRACE(bought);
    TestGame game({.Progress = MetaStorageData{
                       .SoftCurrencyAmount = 1000000, .PlayerLevel = 20, .PlayerUpgradeBoughtCount = bought}});
    Press(game, "UpgradesButton");
    game.Wait(1);
    EXPECT_NEAR(Shown<UpgradesScreen>().EnabledCloudsRoot->WorldRect().Min.y, 0, 0.1f);

    // Indices start at 0, so the count bought is also the index of the next link. The test does
    // not scroll, so the tap lands only if the screen has brought that link into view by itself.
    OpenLink(game, bought);
    Press(game, "BuyButton");
    EXPECT_EQ(game.Saved<MetaStorageData>().PlayerUpgradeBoughtCount, bought + 1);
  }
}

TEST(UpgradesShop, DaylightEndsBetweenTheLastLinkReachedAndTheNext) {
  TestGame game(MenuGame());
  Press(game, "UpgradesButton");
  const UpgradesScreen& screen = Shown<UpgradesScreen>();

  // The lock lies on the top edge of link 1, the last within reach at the starting level.
  EXPECT_NEAR(screen.Owner().Find("LevelLock")->Position().y, screen.UpgradeElements[1]->Owner().WorldRect().Max.y, 1);
}

/// At the foot of the chain a panel opens over its rung, wherever the chain is scrolled to, and at every shape.
TEST(UpgradesShop, APanelOpensClearOfTheTabs) {
  for (const Testing::WindowShape& shape : Testing::WindowShapes()) {
    for (const int bought : {0, 2}) {
      SCOPED_TRACE(fmt::format("{}, {} bought", shape.Name, bought));
      TestGame game({.Progress = MetaStorageData{.SoftCurrencyAmount = 1000, .PlayerUpgradeBoughtCount = bought},
                     .Size = shape.Size});
      Press(game, "UpgradesButton");
      game.Wait(1);
      const UpgradesScreen& screen = Shown<UpgradesScreen>();
      const Engine::Rect tabs = screen.BottomPanel->Owner().WorldRect();
      const Engine::Rect bar = screen.Owner().Find("TopPanel")->WorldRect();
      Engine::Object& content = screen.ElementsScrollRect->Content();
      const Engine::Vec2 rest = content.AnchoredPosition();
      int opened = 0;

      for (float scrolled = 0; scrolled <= 600; scrolled += 50) {
        // Counted from the resting position and not from the last one, so the steps do not add up:
        // 0, 50, 100 and so on to 600.
        content.SetAnchoredPosition(rest + Engine::Vec2(0, scrolled));
        game.Step();
        for (int rung = 0; rung < 4; ++rung) {
          const Engine::Vec2 at = screen.UpgradeElements[rung]->Owner().Position();
          // A link whose centre is not above the tabs cannot be tapped, as the tabs would take the
          // tap.
          if (at.y <= tabs.Max.y) continue;
          OpenLink(game, rung);
          ASSERT_TRUE(screen.UpgradeInfoPanel->Owner().IsActive()) << "rung " << rung + 1 << " at " << at.y;
          ++opened;
          const Engine::Rect panel = screen.UpgradeInfoPanel->PanelRectTransform->WorldRect();
          EXPECT_GT(panel.Min.y, tabs.Max.y) << "rung " << rung + 1 << " at " << at.y;
          EXPECT_LT(panel.Max.y, bar.Min.y) << "rung " << rung + 1 << " at " << at.y;
        }
      }
      // There are 13 scroll positions with 4 rungs, so 52 openings at most. The floor keeps the
      // test from passing because nearly all of them were skipped.
      EXPECT_GT(opened, 20);
    }
  }
}

}  // namespace
}  // namespace Meta::MenuLoop
