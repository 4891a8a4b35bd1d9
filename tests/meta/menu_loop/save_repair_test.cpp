/*
 * Starts the game from stored records that it could not have meant to write, such as numbers at
 * the limits of int, unknown enum values and runs in places that do not exist. What cannot be used
 * must be clamped, dropped or reset, and what is valid beside it must survive. The shorter tests
 * compare the saved records after the start; those with a Newcomer also play on, to show that the
 * repaired state leads somewhere.
 */
#include "meta/menu_loop/menu_fixture.h"
#include "support/newcomer.h"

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
  // The order matters: ElementButton is looked for after HeroesButton, and StartLevelButton after
  // JourneyButton. The error check at the end covers every screen passed on the way.
  for (const char* button : {"UpgradesButton", "HeroesButton", "ElementButton", "JourneyButton", "StartLevelButton"}) {
    Press(game, button);
    game.Wait(0.6f);
  }
  EXPECT_EQ(game.TopScreen(), "GameScreen");
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(SaveRepair, ValuesOutOfRangeBecomeTheNearestValidOnes) {
  // Stored goes into all the numeric fields alike; the other columns are what it must become.
  // Least and 0 give level 1, the lowest there is. 9999 is cut to level 3 and 4 upgrades but stays
  // whole as coins.
  const struct {
    int Stored, Coins, Level, Bought;
  } saves[] = {{Least, 0, 1, 0}, {0, 0, 1, 0}, {9999, 9999, 3, 4}, {Most, Most, 3, 4}};

  for (const auto& save : saves) {
    SCOPED_TRACE(save.Stored);
    const int value = save.Stored;
    GameOptions options =
        MenuGame({static_cast<PlayerType>(99), value, value, value, value, value, /*MuteSound=*/true}, value, value);
    // Added at the back, so front() below still reads the hero that MenuGame put there.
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
  // In turn: an unknown location, a level past the last, a negative level, and both numbers at the
  // limits.
  for (const glm::ivec2 place : {glm::ivec2(99, 0), {0, 99}, {0, -1}, {Least, Most}}) {
    GameOptions options = MenuGame();
    options.Run = {.LocationId = place.x, .LevelId = place.y, .CoreGameCurrencyAmount = 500, .PlayerHealth = 1};
    TestGame game(options);

    EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
    // The whole record must equal a fresh one, so the currency of 500 and the health of 1 are gone
    // too.
    EXPECT_EQ(game.Saved<GameLoopStorageData>(), GameLoopStorageData());
  }
}

TEST(SaveRepair, ARunWithUnknownPartsIsContinuedWithoutThem) {
  GameOptions options = MenuGame();
  // The buff 77 and the reward 9 are unknown types and are dropped. MultiShot is known, but not
  // with 999, so it goes as well. Health is cut to the maximum of 80 stored beside it.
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

TEST(SaveRepair, ARunAtTheLimitsIsPlayedToItsEndAndBanked) {
  std::vector<Core::Buffs::BuffTypeData> everyBuffManyTimes;
  {
    // Started only to read the buff configs. The entries are copied out, and the block ends this
    // game before the next one begins.
    const TestGame game;
    for (int copy = 0; copy < 100; ++copy) {
      for (const auto* buff : game.Services().Config.BuffsConfig->BuffConfigs) {
        everyBuffManyTimes.push_back(buff->BuffTypeData);
      }
    }
  }
  for (const int value : {Most, Least}) {
    SCOPED_TRACE(value);
    GameOptions options = MenuGame({PlayerType::None, value, 1, value, value, value}, value, value);
    options.Run = {0, 0, everyBuffManyTimes, value, value, value, value, value};
    // Soft is listed twice, so the result has two entries to merge into the single one counted
    // below.
    for (const RewardType type : {RewardType::Soft, RewardType::Soft, RewardType::Exp, RewardType::Cards}) {
      options.Run->RewardsData.push_back({type, value});
    }
    Testing::Newcomer game(options);

    game.PlayUntilScreen("GameScreen");
    for (const auto& text : game.Texts()) EXPECT_TRUE(text.Fits) << text.Text;
    game.PlayUntilScreen("GameEndScreen");
    // Refers to the live run, so it is read before the run is left for JourneyScreen.
    const auto& rewards = game.Data<GameLoopStorageData>().RewardsData;
    EXPECT_EQ(std::ranges::count(rewards, RewardType::Soft, &Core::GameLoop::RewardData::RewardType), 1);
    for (const auto& reward : rewards) {
      EXPECT_TRUE(reward.Value == 0 || reward.RewardType != RewardType::Cards || reward.IsCardReward())
          << "what is shown must be what is banked";
    }
    game.PlayUntilScreen("JourneyScreen");

    // From Most, a sum that wrapped round would come out negative; from Least, the stored amount
    // has to be raised before a reward can lift it above zero.
    EXPECT_GT(game.Saved<MetaStorageData>().SoftCurrencyAmount, 0);
    EXPECT_GE(game.Saved<MetaStorageData>().PlayerExp, 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

TEST(SaveRepair, NoMixOfTutorialMarksTrapsThePlayer) {
  // Each number is a set of four switches: bit 0 picks the hero, bits 1 and 2 set the marks of 8
  // and 9, bit 3 adds a stored run. For example 10 is binary 1010, which sets the mark of 8 and
  // adds the run.
  for (int marks = 0; marks < 16; ++marks) {
    SCOPED_TRACE(marks);
    const auto has = [marks](int bit) { return (marks >> bit & 1) != 0; };
    GameOptions options = MenuGame({.CurrentPlayerType = has(0) ? PlayerType::Hero_3 : PlayerType::Hero_1});
    options.TutorialComplete = false;
    options.Heroes.reset();
    options.Progress->TutorialStoragesData = {
        {{7, 1}, false, true}, {{8, 1}, has(1)}, {{9, 1}, has(2)}, {{Least, Most}}};
    // With damage this high, anything carried over into the new run shows when Damage is compared
    // with StartDamage.
    if (has(3)) options.Run = {.LocationId = 0, .LevelId = 1, .PlayerDamage = Most};
    Testing::Newcomer game(options);

    game.Wait(3);
    EXPECT_FALSE(game.FindButton("StartLevelButton") && game.FindButton("ContinueLevelButton"));
    game.FinishTutorial();

    EXPECT_EQ(game.Hero().Damage, game.Hero().StartDamage) << "a new run has nothing of the stored one";
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace Meta::MenuLoop
