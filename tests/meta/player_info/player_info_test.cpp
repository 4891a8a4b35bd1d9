#include "meta/menu_loop/menu_fixture.h"
#include "meta/menu_loop/player_info_panel.h"

namespace Meta::MenuLoop {
namespace {

TEST(PlayerLevel, RisesOnceForEachBankingAndStopsAtTheTop) {
  TestGame game(MenuGame());
  // The bar measures what is left over against the next level's need, and stays full at the top.
  const struct {
    int Earned, Level, Exp;
    float Bar;
  } bankings[] = {{40, 1, 40, 0.4f}, {110, 2, 50, 0.25f}, {310, 3, 160, 1}, {999, 3, 160, 1}};

  for (const auto& banking : bankings) {
    SCOPED_TRACE(banking.Earned);
    Bank(game, 0, banking.Earned);
    EXPECT_EQ(game.Saved<MetaStorageData>().PlayerLevel, banking.Level);
    EXPECT_EQ(game.Saved<MetaStorageData>().PlayerExp, banking.Exp);
    const Engine::Object& panel = Shown<PlayerInfoPanel>().Owner();
    EXPECT_EQ(panel.Find("PlayerLevelText")->Get<Engine::Text>()->GetText(), std::to_string(banking.Level));
    EXPECT_FLOAT_EQ(panel.GetInChildren<Engine::Slider>()->Value(), banking.Bar);
  }

  Press(game, "HeroesButton");  // a screen that is made only now
  EXPECT_EQ(Shown<PlayerInfoPanel>().Owner().GetInChildren<Engine::Slider>()->Value(), 1);
}

}  // namespace
}  // namespace Meta::MenuLoop
