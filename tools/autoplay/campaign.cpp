/*
 * Plays the journeys of a number of players and hands their records to the balance report.
 * RunCampaign gives InParallel one task per player; the task plays a journey and then the bare
 * run, each in a game of its own, and returns the record as JSON text. The texts are parsed back
 * into records before anything is reported.
 */
#include "autoplay/campaign.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "autoplay/balance_report.h"
#include "autoplay/in_parallel.h"
#include "core/game_loop/configs.h"
#include "meta/upgrades/configs.h"

namespace Autoplay {

// These stand in the namespace of the types, not in the unnamed one below, so that the JSON
// library finds the converters by argument lookup. A new field must be named here too, or its
// value is lost on the way to the report.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RunRecord, Location, Hero, HeroLevel, Upgrades, IsWon, Tolls, Turns, Seconds,
                                   HealthLeft, AffordableShops, PlayerLevel, LevelPrice, Experience, CanGrow, IsBarFull)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerRecord, Runs, BareRun, HeroesWon, IsFinished, CoinsLeft, UpgradesLeft, Speed)

namespace {

using namespace Core::Storage;
using Core::Players::PlayerType;

// The tutorial's runs do not count towards this. Whoever uses it up stays unfinished.
constexpr std::size_t RunsBeforeGivingUp = 120;

void Show(const Testing::BattleGame& game, int player, std::string_view label, const RunRecord& run) {
  const App::GameSettingsConfig& config = game.Services().Config;
  const std::string hero =
      fmt::format("{} {}", config.PlayersConfig->GetPlayerConfig(run.Hero)->HeroName, run.HeroLevel);
  fmt::print("player {:<3} {:<7} {:<13} {:<9} {:>2} upgrades  {} wave {}  {:>3} turns {:>5.1f} min {:>4.0f}% health\n",
             player, label, NameOfLocation(config, run.Location), hero, run.Upgrades, run.IsWon ? "WON  at" : "lost at",
             run.Waves(), run.Turns, run.Seconds / 60, run.HealthLeft * 100);
  // Shows the line at once, even where the output is buffered, as in a pipe.
  std::fflush(stdout);
}

PlayerRecord PlayJourney(const CampaignOptions& options, int player, std::uint64_t seed) {
  const std::clock_t start = std::clock();
  Testing::BattleGame game({.TutorialComplete = false, .Seed = seed, .Fps = options.Fps, .Assets = options.Assets});
  // The complement is taken first and the product may wrap, which is well defined for unsigned
  // numbers. The factor differs from the one in PlayBareRun, so the two hands start from different
  // seeds.
  Traveller traveller(game, options.Habits, ~seed * 3);
  PlayerRecord record{.Runs = traveller.PlayTutorial()};
  for (const RunRecord& run : record.Runs) Show(game, player, "", run);

  const auto locationCount = static_cast<int>(game.Services().Config.GameLoopConfig->LocationConfigs.size());
  for (std::size_t count = 1; count <= RunsBeforeGivingUp && !record.IsFinished; ++count) {
    if (count > 1) traveller.Spend();  // the tutorial's last hint leads straight into the first run
    record.Runs.push_back(traveller.PlayRun());
    Show(game, player, fmt::format("run {}", count), record.Runs.back());
    // With 10 locations the last index is 9, so 10 means that one past the last has been opened.
    record.IsFinished = game.Data<MetaStorageData>().LastOpenedLocationId >= locationCount;
  }
  if (record.IsFinished) {
    // The loop spends before a run, not after it, so the last winnings are spent here, before the
    // leftovers are read.
    traveller.Spend();
    record.CoinsLeft = game.Data<MetaStorageData>().SoftCurrencyAmount;
    record.UpgradesLeft = static_cast<int>(game.Services().Config.UpgradesConfig->UpgradeConfigs.size()) -
                          game.Data<MetaStorageData>().PlayerUpgradeBoughtCount;
  }
  for (const PlayerStorageData& hero : game.Data<AllPlayerStorageData>().PlayerStoragesData) {
    if (hero.IsOpened) record.HeroesWon.push_back(hero.PlayerType);
  }
  // Clock ticks measure processor time: 600 seconds played in 2 of them give 300.
  record.Speed = traveller.SecondsPlayed() * CLOCKS_PER_SEC / static_cast<double>(std::clock() - start);
  return record;
}

/// A player who spends nothing would be very long in getting this far, so he starts from the save that he would have:
/// the location is open, and the first hero has the one level that the tutorial makes him buy.
RunRecord PlayBareRun(const CampaignOptions& options, int player, std::uint64_t seed) {
  Testing::BattleGame game({.Progress = MetaStorageData{.LastOpenedLocationId = BareLocation},
                            .Heroes = AllPlayerStorageData{{{PlayerType::Hero_1, 2, 0, true}}},
                            .Seed = seed,
                            .Fps = options.Fps,
                            .Assets = options.Assets});
  // Runs without a call to Spend, so nothing is bought first.
  const RunRecord run = Traveller(game, options.Habits, ~seed * 5).PlayRun();
  Show(game, player, "bare", run);
  return run;
}

}  // namespace

bool RunCampaign(std::uint64_t firstSeed, const CampaignOptions& options) {
  const auto play = [&](int index) {
    // With 100 as the first seed, player 3 plays on 102, however many play at a time.
    const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
    PlayerRecord record = PlayJourney(options, index + 1, seed);
    record.BareRun = PlayBareRun(options, index + 1, seed);
    return nlohmann::json(record).dump();
  };
  std::vector<PlayerRecord> players;
  try {
    for (const std::string& answer : InParallel(options.Players, options.Jobs, play)) {
      players.push_back(nlohmann::json::parse(answer).get<PlayerRecord>());
    }
  } catch (const std::runtime_error& error) {
    // One such error ends the campaign without a report, and the records parsed so far are
    // dropped.
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }

  const Testing::TestGame game({.Assets = options.Assets});  // for its configs
  PrintBalance(players, game.Services().Config, options.Habits);
  // A missed target does not make this false; an unfinished player does.
  return std::ranges::all_of(players, &PlayerRecord::IsFinished);
}

}  // namespace Autoplay
