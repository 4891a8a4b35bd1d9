#include <gmock/gmock.h>

#include "core/enemies/enemy_view.h"
#include "core/players/player_view.h"
#include "core/storage/data_storage_system.h"
#include "engine/platform/files.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;

/// What a player holds between runs.
struct Holdings {
  int Coins = 0, Exp = 0, Cards = 0, LastOpenedLocationId = 0;

  bool operator==(const Holdings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.Coins << " coins, " << held.Exp << " exp, " << held.Cards << " cards, location "
               << held.LastOpenedLocationId;
  }
};

Holdings SavedHoldings(const TestGame& game) {
  const auto progress = game.Saved<MetaStorageData>();
  int cards = 0;
  for (const auto& hero : game.Saved<Core::Storage::AllPlayerStorageData>().PlayerStoragesData) cards += hero.CardCount;
  return {progress.SoftCurrencyAmount, progress.PlayerExp, cards, progress.LastOpenedLocationId};
}

/// A file that cannot be replaced, as a full disk or a locked file leaves it: what it holds stays.
template <class Record>
class BlockedFile {
 public:
  BlockedFile() { std::filesystem::create_directory(Path()); }
  ~BlockedFile() { std::filesystem::remove(Path()); }

 private:
  static std::filesystem::path Path() {
    return Engine::Files::DataFolder() / (Core::Storage::SaveFileName<Record>() + ".tmp");
  }
};

/// One wave of two goblins, each worth 70 coins and 5 experience.
RunFixture TwoGoblins() {
  return {
      .Waves = {{.Enemies = {{"goblin", 20}, {"goblin", 23}}}},
      .Game = {.Patches = {{"configs/enemies/goblin",
                            R"({"_enemyLevelConfigsData": [{"_health": 1, "_softReward": 70, "_expReward": 5}]})"}}}};
}

/// The first goblin falls; then the run is won or lost, and its result comes up.
void PlayToTheResult(BattleGame& game, bool isWin) {
  game.Services().Enemies.EnemiesData().at(0).View->EnemyPhysicView->TakeHit({.Damage = 1'000'000}, {0, 0});
  if (isWin) {
    game.Services().GameLoop.ForceWin();
  } else {
    game.Services().PlayerSpawner.PlayerView()->TakeHit({.Damage = 1'000'000});
  }
  ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameEndScreen"; }, 10));
  game.Wait(1);
}

/// What leaving the result banks, over what the player holds now.
Holdings Expected(const BattleGame& game, bool isWin) {
  Holdings held = SavedHoldings(game);
  held.Coins += 70;
  held.Exp += 5;
  if (isWin) {
    for (const auto& cards : game.Data<GameLoopStorageData>().WonCards) held.Cards += cards.Value;
    held.LastOpenedLocationId = 1;
  }
  return held;
}

void ExpectNoRunOffered(BattleGame& game) {
  EXPECT_THAT(game.Screens(), testing::ElementsAre("JourneyScreen"));
  EXPECT_EQ(game.Data<GameLoopStorageData>().LevelId, -1);
}

TEST(SettledRun, ClosedOnItsResultIsBankedAtTheNextLaunchAndOfferedNoMore) {
  for (const bool isWin : {true, false}) {
    SCOPED_TRACE(isWin ? "won" : "lost");
    auto game = BattleGame::InRun(TwoGoblins());
    PlayToTheResult(game, isWin);
    const Holdings expected = Expected(game, isWin);
    EXPECT_EQ(game.Saved<GameLoopStorageData>().Result,
              isWin ? Core::Storage::RunResult::Won : Core::Storage::RunResult::Lost);
    if (isWin) {
      EXPECT_FALSE(game.Saved<GameLoopStorageData>().WonCards.empty());
      // As if the result could not count the location won.
      game.Data<MetaStorageData>().LastOpenedLocationId = 0;
      game.Services().Storage.Save<MetaStorageData>();
    }

    for (int launch = 0; launch < 2; ++launch) {
      game.Relaunch();
      ExpectNoRunOffered(game);
      EXPECT_EQ(SavedHoldings(game), expected);
      EXPECT_EQ(game.Saved<GameLoopStorageData>().LevelId, -1);
      EXPECT_FALSE(game.Saved<GameLoopStorageData>().IsFinished());
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
  }
}

// A file is blocked as the player leaves a won result, and stays so at the next launch.
TEST(SettledRun, AWriteThatFailsWhileARunIsBankedNeverBanksItTwice) {
  enum class Blocked { RunFromItsLastWave, Run, Progress, Heroes };
  for (const Blocked blocked : {Blocked::RunFromItsLastWave, Blocked::Run, Blocked::Progress, Blocked::Heroes}) {
    SCOPED_TRACE(static_cast<int>(blocked));
    auto game = BattleGame::InRun(TwoGoblins());
    std::optional<BlockedFile<GameLoopStorageData>> run;
    std::optional<BlockedFile<MetaStorageData>> progress;
    std::optional<BlockedFile<Core::Storage::AllPlayerStorageData>> heroes;
    // Blocked from here, the file holds the run as its last wave began: the result cannot even mark it finished.
    if (blocked == Blocked::RunFromItsLastWave) run.emplace();
    PlayToTheResult(game, true);
    ASSERT_EQ(game.Saved<GameLoopStorageData>().IsFinished(), blocked != Blocked::RunFromItsLastWave);
    const Holdings expected = Expected(game, true);

    if (blocked == Blocked::Run) run.emplace();
    if (blocked == Blocked::Progress) progress.emplace();
    if (blocked == Blocked::Heroes) heroes.emplace();
    game.TapButton("WinToMenuButton");
    EXPECT_EQ(game.TopScreen(), "JourneyScreen");
    EXPECT_FALSE(game.Errors().empty());
    game.Relaunch();
    ExpectNoRunOffered(game);

    run.reset();
    progress.reset();
    heroes.reset();
    for (int launch = 0; launch < 2; ++launch) {
      game.Relaunch();
      ExpectNoRunOffered(game);
      EXPECT_EQ(SavedHoldings(game), expected);
    }
  }
}

// The file comes free again after the player has left the result, and he starts another run before the game is closed.
TEST(SettledRun, AWriteThatFailedAndCameFreeBeforeTheNextRunStillBanksIt) {
  enum class Blocked { Progress, Heroes };
  for (const Blocked blocked : {Blocked::Progress, Blocked::Heroes}) {
    SCOPED_TRACE(static_cast<int>(blocked));
    auto game = BattleGame::InRun(TwoGoblins());
    PlayToTheResult(game, true);
    const Holdings expected = Expected(game, true);
    {
      std::optional<BlockedFile<MetaStorageData>> progress;
      std::optional<BlockedFile<Core::Storage::AllPlayerStorageData>> heroes;
      if (blocked == Blocked::Progress) progress.emplace();
      if (blocked == Blocked::Heroes) heroes.emplace();
      game.TapButton("WinToMenuButton");
      ASSERT_EQ(game.TopScreen(), "JourneyScreen");
    }
    game.TapButton("StartLevelButton");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Saved<GameLoopStorageData>().LevelId == 0; }, 10));

    game.Relaunch();
    EXPECT_EQ(SavedHoldings(game), expected);
  }
}

}  // namespace
}  // namespace Testing
