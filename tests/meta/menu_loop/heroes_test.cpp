/*
 * Walks the heroes screen by button presses and reads the results from the saves, the visible
 * texts and the analytics journal. MenuGame supplies a first hero with three levels, whose prices
 * are 100 coins with 5 cards and then 500 coins with 10. Pressing a hero's element shows or hides
 * its buttons, and the index in Press picks the hero.
 */
#include "meta/menu_loop/menu_fixture.h"

namespace Meta::MenuLoop {
namespace {

using Engine::JournalKind;
using testing::Contains;
using testing::ElementsAre;

// For the first hero these two presses already bring up LevelUpButton; the others go through
// OpenButton.
void OpenFirstHero(TestGame& game) {
  Press(game, "HeroesButton");
  Press(game, "ElementButton");
}

TEST(Heroes, OnlyAnOpenedHeroCanBeSelectedOrLevelled) {
  GameOptions options = MenuGame({.SoftCurrencyAmount = 100000});
  options.Heroes->PlayerStoragesData.push_back({PlayerType::Hero_2, 1, 0, true});
  options.Heroes->PlayerStoragesData.push_back({PlayerType::Hero_3, 1, 999, false});
  TestGame game(options);
  Press(game, "HeroesButton");

  Press(game, "ElementButton", 1);
  // The second press folds the element up again, which is why a third is needed before
  // SelectButton.
  Press(game, "ElementButton", 1);
  EXPECT_FALSE(game.FindButton("SelectButton"));
  Press(game, "ElementButton", 1);
  Press(game, "SelectButton");
  EXPECT_EQ(game.Saved<MetaStorageData>().CurrentPlayerType, PlayerType::Hero_2);

  Press(game, "ElementButton", 2);
  EXPECT_FALSE(game.FindButton("OpenButton", 1));
  EXPECT_FALSE(game.FindButton("SelectButton")->Interactable);
  Press(game, "OpenButton");
  // Hero_3 has 999 cards and the coins are plentiful, so being closed is what holds it back.
  EXPECT_FALSE(game.FindButton("LevelUpButton")->Interactable);
}

TEST(Heroes, LevellingUpPaysEachRowsPriceUpToTheLastLevel) {
  TestGame game(MenuGame({.SoftCurrencyAmount = 610}, 1, 16));
  OpenFirstHero(game);
  // The gains are differences between rows: damage 13 - 10 = 3, health 1500 - 100 = 1.4k.
  for (const char* text : {"lv1", "16/5", "+3", "+1.4k"}) EXPECT_TRUE(game.Shows(text)) << text;

  Press(game, "LevelUpButton");
  for (const char* text : {"lv2", "11/10", "1.5k", "500"}) EXPECT_TRUE(game.Shows(text)) << text;
  Press(game, "LevelUpButton");

  // 610 - 100 - 500 leaves 10 coins, and 16 - 5 - 10 leaves 1 card.
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 10);
  EXPECT_THAT(game.Saved<AllPlayerStorageData>().PlayerStoragesData,
              Contains(Core::Storage::PlayerStorageData{PlayerType::Hero_1, 3, 1, true}));
  EXPECT_THAT(game.Reported(JournalKind::Analytics), ElementsAre("Upgrade:Hero:Robin:2", "Upgrade:Hero:Robin:3"));
  EXPECT_FALSE(game.FindButton("LevelUpButton"));
  EXPECT_FALSE(game.Shows("+"));
  Press(game, "CloseButton");
  EXPECT_TRUE(game.Shows("Max level"));
}

TEST(Heroes, ALevelUpNeedsBothCoinsAndCards) {
  const struct {
    int Coins, Cards;
    // The exact price is enough; one coin or one card less is not.
    bool CanBuy;
  } purses[] = {{100, 5, true}, {99, 5, false}, {100, 4, false}};

  for (const auto& purse : purses) {
    TestGame game(MenuGame({.SoftCurrencyAmount = purse.Coins}, 1, purse.Cards));
    OpenFirstHero(game);
    EXPECT_EQ(game.FindButton("LevelUpButton")->Interactable, purse.CanBuy) << purse.Coins << ", " << purse.Cards;
  }
}

}  // namespace
}  // namespace Meta::MenuLoop
