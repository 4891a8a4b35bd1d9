// Cards that knock back, stun or slow may win a turn or two against a boss, but no pair of them holds him off for
// good. This plays the shipped jackal lord against the worst pairs, with every arrow a headshot on him.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Players::PlayerType;

/// Where players usually meet him at desert by night: the hero's level and the links of the chain bought.
constexpr int HeroLevel = 7, Links = 28;
constexpr int Fights = 20;

/// The most turns running in which the boss struck no blow, from the first shot to his death.
int LongestHold(const std::vector<std::string>& cards, std::uint64_t seed) {
  // Close enough that with no card he strikes at his first turn, and at every one after.
  auto game = BattleGame::InRun(
      {.Waves = {{.Enemies = {{.Name = "jackal_elite", .X = 9.5f, .Level = 6, .IsBoss = true}}}},
       .Buffs = cards,
       .Health = 1'000'000,
       .Game = {.Progress = Core::Storage::MetaStorageData{.CurrentPlayerType = PlayerType::Hero_1,
                                                           .PlayerUpgradeBoughtCount = Links},
                .Heroes = Core::Storage::AllPlayerStorageData{{{PlayerType::Hero_1, HeroLevel, 0, true}}},
                .Seed = seed}});
  int held = 0, longest = 0;
  while (game.CanShoot()) {
    const Engine::Vec2 head = game.Enemies().at(0).Head;
    const int health = game.Hero().Health;
    game.ShootAt(head, game.SolveAim(head) ? Arc::Low : Arc::High);
    if (!game.WaitForTurn() || game.Enemies().empty()) break;
    held = game.Hero().Health < health ? 0 : held + 1;
    longest = std::max(longest, held);
  }
  return longest;
}

TEST(BossHolds, NoPairOfCardsKeepsTheJackalLordFromStrikingForFourTurnsRunning) {
  // He strikes at every turn when nothing holds him, so a hold below is the cards' doing.
  EXPECT_EQ(LongestHold({}, 1), 0);

  const std::vector<std::vector<std::string>> pairs = {
      {"battering_ram", "bell_ringer"},   // a knock back, and a stun while he comes again
      {"blunt_tips", "bell_ringer"},      // their chances of a stun add up
      {"heavy_shafts", "battering_ram"},  // their pushes add up
      {"battering_ram", "deep_winter"},   // pushed back, and too slow to come again
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(pair, " and ")));
    std::vector<int> holds;
    for (int seed = 1; seed <= Fights; ++seed) holds.push_back(LongestHold(pair, seed));
    // A lucky run of stuns may hold him for four turns now and then, but seldom, and never for long.
    EXPECT_LE(std::ranges::count_if(holds, [](int hold) { return hold >= 4; }), Fights / 10)
        << testing::PrintToString(holds);
    EXPECT_THAT(holds, testing::Each(testing::Lt(6)));
  }
}

}  // namespace
}  // namespace Testing
