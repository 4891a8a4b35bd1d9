#include "meta/menu_loop/menu_fixture.h"

namespace Meta::MenuLoop {
namespace {

using Engine::JournalKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Core::Buffs::BuffType;
using Core::GameLoop::RewardType;

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

void VisitEveryScreenAndStartARun(TestGame& game) {
  for (const char* button : {"UpgradesButton", "HeroesButton", "ElementButton", "JourneyButton", "StartLevelButton"}) {
    Press(game, button);
    game.Wait(0.6f);
  }
  EXPECT_EQ(game.TopScreen(), "GameScreen");
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(SaveRepair, ValuesOutOfRangeBecomeTheNearestValidOnes) {
  const struct {
    int Stored, Coins, Level, Bought;
  } saves[] = {{Least, 0, 1, 0}, {0, 0, 1, 0}, {9999, 9999, 3, 4}, {Most, Most, 3, 4}};

  for (const auto& save : saves) {
    SCOPED_TRACE(save.Stored);
    const int value = save.Stored;
    GameOptions options = MenuGame({static_cast<PlayerType>(99), value, value, value, value, value, /*MuteSound=*/true}, value, value);
    options.Heroes->PlayerStoragesData.push_back({static_cast<PlayerType>(-4), 1, 1, true});
    TestGame game(options);

    const auto progress = game.Saved<MetaStorageData>();
    EXPECT_EQ(progress.CurrentPlayerType, PlayerType::Hero_1);
    EXPECT_EQ(progress.SoftCurrencyAmount, save.Coins);
    EXPECT_EQ(progress.PlayerLevel, save.Level);
    EXPECT_EQ(progress.PlayerUpgradeBoughtCount, save.Bought);
    EXPECT_TRUE(progress.MuteSound);
    EXPECT_EQ(game.Saved<AllPlayerStorageData>().PlayerStoragesData.front().Level, save.Level);
    EXPECT_THAT(game.Reported(JournalKind::Warning), Contains(testing::HasSubstr("PlayerLevel")));
    VisitEveryScreenAndStartARun(game);
  }
}

TEST(SaveRepair, ARunThatCannotBeContinuedLeavesNothingToTheNextOne) {
  for (const glm::ivec2 place : {glm::ivec2(99, 0), {0, 99}, {0, -1}, {Least, Most}}) {
    GameOptions options = MenuGame();
    options.Run = {.LocationId = place.x, .LevelId = place.y, .CoreGameCurrencyAmount = 500, .PlayerHealth = 1};
    TestGame game(options);

    EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
    EXPECT_EQ(game.Saved<GameLoopStorageData>(), GameLoopStorageData());
  }
}

TEST(SaveRepair, ARunWithUnknownPartsIsContinuedWithoutThem) {
  GameOptions options = MenuGame();
  options.Run = {.LocationId = 0,
                 .LevelId = 1,
                 .BoughtBuffs = {{static_cast<BuffType>(77), 0}, {BuffType::MultiShot, 999}},
                 .CoreGameCurrencyAmount = -5,
                 .PlayerMaxHealth = 80,
                 .PlayerHealth = Most,
                 .RewardsData = {{static_cast<RewardType>(9), 5}, {RewardType::Soft, 40}}};
  TestGame game(options);

  Press(game, "ContinueLevelButton");
  game.Wait(5);

  const auto run = game.Saved<GameLoopStorageData>();
  EXPECT_THAT(run.BoughtBuffs, IsEmpty());
  EXPECT_EQ(run.CoreGameCurrencyAmount, 0);
  EXPECT_EQ(run.PlayerHealth, 80);
  EXPECT_THAT(run.RewardsData, ElementsAre(Core::GameLoop::RewardData{RewardType::Soft, 40}));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Meta::MenuLoop
