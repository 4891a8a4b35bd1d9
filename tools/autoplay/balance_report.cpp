/*
 * Turns the records of played journeys into printed tables that set a target beside each measured
 * figure. PrintBalance sets the file-wide Journey pointer first, because the figures of a location
 * read its wave count through it. One FiguresOf then gathers samples over the whole journey, and
 * the other is called again for one location at a time by each table that needs it, so nothing is
 * kept between tables. Sample does the statistics and leaves the ranking to Percentile. The
 * verdicts are only printed; no function returns them.
 */
#include "autoplay/balance_report.h"

#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>

#include "core/game_loop/configs.h"

namespace Autoplay {
namespace {

using Core::Players::PlayerType;
using Players = std::vector<PlayerRecord>;

// Keeps the values themselves and works out each statistic afresh on every call. With no values
// the mean, extremes, percentiles and shares are 0, so an empty sample passes an upper limit and
// fails a lower one.
class Sample {
 public:
  // Flags are added as well: true becomes 1 and false 0, so Mean is then the share that held and
  // Sum is their number.
  void Add(double value) { _values.push_back(value); }

  std::size_t Count() const { return _values.size(); }
  double Sum() const { return std::accumulate(_values.begin(), _values.end(), 0.0); }
  double Mean() const { return _values.empty() ? 0 : Sum() / static_cast<double>(_values.size()); }
  double Least() const { return _values.empty() ? 0 : std::ranges::min(_values); }
  double Most() const { return _values.empty() ? 0 : std::ranges::max(_values); }
  // Tests the two extremes, so a single value outside the range fails it. The ends count as
  // inside, and an empty sample is not within anything.
  bool IsWithin(double least, double most) const { return !_values.empty() && Least() >= least && Most() <= most; }
  double Median() const { return Percentile(_values, 0.5); }
  double At(double share) const { return Percentile(_values, share); }
  // Both ends count as inside: of 3, 4, 12 and 13, two lie within 4 to 12, which gives 0.5.
  double ShareWithin(double least, double most) const {
    const auto inside = std::ranges::count_if(_values, [&](double value) { return value >= least && value <= most; });
    return _values.empty() ? 0 : static_cast<double>(inside) / static_cast<double>(_values.size());
  }

  // Reads the mean as a share and rounds it: 0.949 prints as 95%, though a test for at least 0.95
  // fails on it.
  std::string Percent() const { return fmt::format("{:.0f}%", 100 * Mean()); }
  // `decimals` sets the places of the two extremes, while the mean keeps one: 1, 2 and 6 with no
  // decimals print as "3.0 (1 to 6)".
  std::string Spread(int decimals) const {
    return fmt::format("{0:.1f} ({1:.{3}f} to {2:.{3}f})", Mean(), Least(), Most(), decimals);
  }

 private:
  std::vector<double> _values;
};

/// Turns, minutes and health are those of won runs.
struct LocationFigures {
  // Tries and FirstTries hold one value for each player who played here, the other three one for
  // each won run.
  Sample Tries, FirstTries, Turns, Minutes, HealthLeft;
  // A run adds to the waves it has a toll for, won or lost, so later waves may rest on fewer runs.
  std::vector<Sample> Tolls;           // by wave
  double EarlyLosses = 0, Losses = 0;  // of the health that lost runs lost, in the first half of the waves, and in all
};

// WaveCount dereferences this, so it has to be set before the figures of a location are gathered.
const Core::GameLoop::GameLoopConfig* Journey = nullptr;

// The tutorial's config stands apart from the list, so its marker is tested before anything is
// indexed with it.
std::size_t WaveCount(int location) {
  const auto* config =
      location == RunRecord::Tutorial ? Journey->TutorialLocationConfig : Journey->LocationConfigs[location];
  return config->LevelConfigsData.size();
}

// Relies on each player's runs being in the order they were played: the first one found here is
// his first try. Lost runs stop at the `continue`, after their tolls are added and before the
// figures kept for wins.
LocationFigures FiguresOf(const Players& players, int location) {
  LocationFigures figures;
  for (const PlayerRecord& player : players) {
    int tries = 0;
    for (const RunRecord& run : player.Runs) {
      if (run.Location != location) continue;
      if (++tries == 1) figures.FirstTries.Add(run.IsWon);
      // Grows the list and never shrinks it, or a run that ended early would cut off waves
      // gathered before.
      figures.Tolls.resize(std::max(figures.Tolls.size(), run.Tolls.size()));
      for (std::size_t wave = 0; wave < run.Tolls.size(); ++wave) figures.Tolls[wave].Add(run.Tolls[wave]);
      if (!run.IsWon) {
        // The half is of the location's waves, not of those the run reached: with 10 waves, a run
        // lost in the fourth puts its whole toll in the first half. An odd count rounds down, 5 to
        // 2.
        const auto half = static_cast<std::ptrdiff_t>(WaveCount(location) / 2);
        // The smaller of the two keeps the iterator inside the list of a run that ended before the
        // half.
        const auto split = run.Tolls.begin() + std::min(half, static_cast<std::ptrdiff_t>(run.Tolls.size()));
        figures.EarlyLosses += std::accumulate(run.Tolls.begin(), split, 0.0);
        figures.Losses += std::accumulate(run.Tolls.begin(), run.Tolls.end(), 0.0);
        continue;
      }
      figures.Turns.Add(run.Turns);
      figures.Minutes.Add(run.Seconds / 60);
      figures.HealthLeft.Add(run.HealthLeft);
    }
    // A player who never got here is left out, as a 0 would pull the mean down.
    if (tries > 0) figures.Tries.Add(tries);
  }
  return figures;
}

/// The tutorial is no part of these.
struct JourneyFigures {
  Sample Runs, MostTries, Minutes, AffordableShops, Shops, BareRuns, Speed;
  std::set<PlayerType> HeroesOffered, HeroesWon;
  Sample GrowthAfterLosses;  // for each lost run, whether something that makes him stronger could be bought then
  Sample WholeChainFirst;    // for each player who finished, whether he held the whole chain before his last win
  Sample CoinsLeft;          // of those who finished
  Sample WholeChainAtEnd;    // whether they had nothing left to buy up the chain
  Sample OverpaidRuns;       // for each run below the last player level, whether it paid more than a level
  int FullBars = 0, PlayersWithFullBars = 0;
};

// Makes one pass over the runs of each player. The order of the tests inside decides what each
// figure covers: all runs first, then those outside the tutorial, then the won ones.
JourneyFigures FiguresOf(const Players& players, const App::GameSettingsConfig& config) {
  const Core::GameLoop::GameLoopConfig& journey = *config.GameLoopConfig;
  const auto chain = static_cast<int>(config.UpgradesConfig->UpgradeConfigs.size());
  const auto lastLocation = static_cast<int>(journey.LocationConfigs.size()) - 1;
  JourneyFigures figures;
  for (const PlayerRecord& player : players) {
    std::vector<int> tries(journey.LocationConfigs.size());
    int fullBars = 0;
    for (const RunRecord& run : player.Runs) {
      fullBars += run.IsBarFull;
      // A run without a price for a next level has nothing to compare with, so it is left out
      // rather than counted as not overpaid.
      if (run.LevelPrice > 0) figures.OverpaidRuns.Add(run.Experience > run.LevelPrice);
      // Full bars and overpaid runs are counted above this line and so include the tutorial. It
      // must also stay ahead of the indexing below, for which the tutorial's marker is no valid
      // place.
      if (run.Location == RunRecord::Tutorial) continue;
      ++tries[run.Location];
      if (!run.IsWon) figures.GrowthAfterLosses.Add(run.CanGrow);
      if (run.IsWon && run.Location == lastLocation) figures.WholeChainFirst.Add(run.Upgrades >= chain);
      // Shops lie between waves, so a run of 5 waves counts 4.
      figures.Shops.Add(run.Waves() - 1);
      figures.AffordableShops.Add(run.AffordableShops);
      if (!run.IsWon) continue;
      figures.Minutes.Add(run.Seconds / 60);
      // Gathers the heroes that the reward tables of won locations could give, drawn or not. Rows
      // without weight are skipped, and the set takes in repeats once.
      for (const auto& row : journey.LocationConfigs[run.Location]->CardRewardsConfig->LocationCardRewardConfigsData) {
        if (row.Weight > 0) figures.HeroesOffered.insert(row.PlayerConfig->PlayerType);
      }
    }
    figures.FullBars += fullBars;
    figures.PlayersWithFullBars += fullBars > 0;
    if (player.IsFinished) {
      figures.CoinsLeft.Add(player.CoinsLeft);
      figures.WholeChainAtEnd.Add(player.UpgradesLeft == 0);
    }
    // Players who gave up count here too, with the runs they had made by then.
    figures.Runs.Add(std::accumulate(tries.begin(), tries.end(), 0));
    // Needs at least one location, since the largest of an empty range is undefined.
    figures.MostTries.Add(std::ranges::max(tries));
    figures.BareRuns.Add(player.BareRun.IsWon);
    figures.HeroesWon.insert(player.HeroesWon.begin(), player.HeroesWon.end());
    figures.Speed.Add(player.Speed);
  }
  return figures;
}

// The widths pad short text but do not cut long text, which pushes the columns after it to the
// right.
void PrintLine(std::string_view measure, std::string_view aim, std::string_view measured, bool isMet) {
  fmt::print("{:<44}{:<13}{:<22}{}\n", measure, aim, measured, isMet ? "met" : "MISSED");
}

// `error` is a multiple of the usual hand error, not degrees. From 2 upwards the limits on runs at
// one location rise from 10 to 12, and from 14 to 20 for the worst player.
void PrintAims(const Players& players, const JourneyFigures& all, std::size_t heroCount, float error) {
  const bool isClumsy = error >= 2;  // a clumsier hand may take a little longer
  const Sample tutorial = FiguresOf(players, RunRecord::Tutorial).FirstTries, first = FiguresOf(players, 0).FirstTries;
  // Divides the totals, so long runs weigh more: 1 shop of 1 and 2 of 9 make 30%, not the 61% that
  // averaging the two runs would give. The floor of 1 avoids dividing by zero.
  const double affordable = all.AffordableShops.Sum() / std::max(1.0, all.Shops.Sum());
  fmt::print("\n{:<44}{:<13}{}\n", fmt::format("Balance over {} players", players.size()), "aim for", "measured");
  PrintLine("tutorial won at the first try", "95% or more", tutorial.Percent(), tutorial.Mean() >= 0.95);
  PrintLine("first location won at the first try", "70% or more", first.Percent(), first.Mean() >= 0.7);
  PrintLine("third location won with nothing bought", "under 20%", all.BareRuns.Percent(), all.BareRuns.Mean() < 0.2);
  // Here every single player must lie in the range; the next line asks it of the average alone.
  PrintLine("runs to finish the journey", "15 to 40", all.Runs.Spread(0), all.Runs.IsWithin(15, 40));
  PrintLine("runs to finish the journey, on average", "15 to 40", fmt::format("{:.1f}", all.Runs.Mean()),
            all.Runs.Mean() >= 15 && all.Runs.Mean() <= 40);
  const int mostTries = isClumsy ? 12 : 10;
  PrintLine("most runs at one location", fmt::format("{} at most", mostTries), all.MostTries.Spread(0),
            all.MostTries.Most() <= mostTries);
  // Of 20 players this is the 19th, so one may go past the limit. With fewer than 20 it is the
  // highest value itself.
  const double usualMost = all.MostTries.At(0.95);
  PrintLine("most runs at one location, 95% of players", fmt::format("{} at most", mostTries),
            fmt::format("{:.0f}", usualMost), usualMost <= mostTries);
  const int worstTries = isClumsy ? 20 : 14;
  PrintLine("most runs at one location, the worst player", fmt::format("{} at most", worstTries),
            fmt::format("{:.0f}", all.MostTries.Most()), all.MostTries.Most() <= worstTries);
  // One lucky player's quick win is a tail, so the line is a share of the won runs, with the extremes beside it.
  const double usualLength = all.Minutes.ShareWithin(4, 12);
  PrintLine("won runs that last 4 to 12 minutes", "95% or more",
            fmt::format("{:.1f}% ({:.1f} to {:.1f})", 100 * usualLength, all.Minutes.Least(), all.Minutes.Most()),
            usualLength >= 0.95);
  PrintLine("wave ends at which some buff is affordable", "85% or more", fmt::format("{:.0f}%", 100 * affordable),
            affordable >= 0.85);
  // With no lost run the mean would be 0 and miss the target, so the empty case is let through.
  PrintLine("lost runs followed by something to buy", "98% or more", all.GrowthAfterLosses.Percent(),
            all.GrowthAfterLosses.Count() == 0 || all.GrowthAfterLosses.Mean() >= 0.98);
  PrintLine("whole chain bought before the last win", "under 10%", all.WholeChainFirst.Percent(),
            all.WholeChainFirst.Mean() < 0.1);
  // The coins are shown for information. The verdict rests on no finished player having bought the
  // chain to its end.
  PrintLine("coins unspent at the journey's end", "a use left",
            fmt::format("med {:.0f}, max {:.0f}", all.CoinsLeft.Median(), all.CoinsLeft.Most()),
            all.WholeChainAtEnd.Sum() == 0);
  PrintLine("runs that pay more than a player level", "none",
            fmt::format("{:.0f} of {}", all.OverpaidRuns.Sum(), all.OverpaidRuns.Count()), all.OverpaidRuns.Sum() == 0);
  PrintLine("full bars under an earned level", "none",
            fmt::format("{} ({} players)", all.FullBars, all.PlayersWithFullBars), all.FullBars == 0);
  // The verdict compares the heroes on offer with the full number; those really won are printed
  // beside them.
  PrintLine("heroes that can be won by the end", "all",
            fmt::format("{} of {}, {} were", all.HeroesOffered.size(), heroCount, all.HeroesWon.size()),
            all.HeroesOffered.size() == heroCount);
}

/// The enemies' health and damage at their levels, wave by wave.
std::vector<std::pair<double, double>> StrengthOf(const Core::GameLoop::LocationConfig& location) {
  std::vector<std::pair<double, double>> waves;
  for (const auto& [wave] : location.LevelConfigsData) {
    // The two names refer to the new element itself, so the additions below land in the list.
    auto& [health, damage] = waves.emplace_back(0, 0);
    for (const auto& row : wave.EnemyWaveConfigsData) {
      const auto& level = row.EnemyConfig->GetLevelConfigData(row.EnemyLevel);
      health += level.Health;
      damage += level.Damage;
    }
  }
  return waves;
}

/// The waves before the boss that hold more than 1.6 times the health or the damage of the strongest before them.
std::string CliffsOf(const Core::GameLoop::LocationConfig& location) {
  // With health 100, 150, 250 and then a boss, wave 3 is named, because 250 is above 1.6 times
  // 150, which is 240. Waves are numbered from 1 in the text.
  constexpr double Steepest = 1.6;
  const auto waves = StrengthOf(location);
  std::string cliffs;
  double health = 0, damage = 0;
  // Adding 1 on the left leaves out the last wave and also copes with an empty list, where taking
  // 1 from the unsigned size would wrap round.
  for (std::size_t wave = 0; wave + 1 < waves.size(); ++wave) {
    if (wave > 0 && (waves[wave].first > Steepest * health || waves[wave].second > Steepest * damage)) {
      cliffs += fmt::format("{}{}", cliffs.empty() ? "" : " ", wave + 1);
    }
    // Running maxima, taken after the test, so a light wave in between does not lower the bar for
    // the next one.
    health = std::max(health, waves[wave].first);
    damage = std::max(damage, waves[wave].second);
  }
  return cliffs;
}

void PrintShape(const Players& players, const App::GameSettingsConfig& config) {
  using Core::GameLoop::DifficultyType;
  const auto& locations = config.GameLoopConfig->LocationConfigs;
  std::string cliffs, early;
  // Each starts at the end that passes its test, so a kind of location that does not occur counts
  // as met.
  double leastEasy = 1, mostHard = 0, leastEarly = 1, lastTries = 0;
  bool isClimbing = true;
  for (int location = 0; location < static_cast<int>(locations.size()); ++location) {
    const LocationFigures figures = FiguresOf(players, location);
    if (const std::string found = CliffsOf(*locations[location]); !found.empty()) {
      cliffs += fmt::format("{}{} {}", cliffs.empty() ? "" : ", ", NameOfLocation(config, location), found);
    }
    // The worst location decides. One without lost health is skipped, which also avoids dividing
    // by zero.
    if (figures.Losses > 0) leastEarly = std::min(leastEarly, figures.EarlyLosses / figures.Losses);
    if (locations[location]->DifficultyType == DifficultyType::Easy) {
      // An easy location that nobody reached has a mean of 0 and so fails the line.
      leastEasy = std::min(leastEasy, figures.FirstTries.Mean());
    }
    if (locations[location]->DifficultyType == DifficultyType::Hard)
      mostHard = std::max(mostHard, figures.Tries.Mean());
    // Compares with the location just before and forgives a fall of up to a quarter of a try:
    // after 2.2, a mean of 2.0 still counts as climbing and 1.9 does not.
    isClimbing = isClimbing && figures.Tries.Mean() >= lastTries - 0.25;
    lastTries = figures.Tries.Mean();
  }
  const auto finished = std::ranges::count(players, true, &PlayerRecord::IsFinished);
  fmt::print("\n{:<44}{:<13}{}\n", "The shape of the journey", "aim for", "measured");
  PrintLine("waves 1.6 times the strongest before", "none", cliffs.empty() ? "none" : cliffs, cliffs.empty());
  PrintLine("lost health lost in the first half", "a third", fmt::format("{:.0f}% at least", 100 * leastEarly),
            leastEarly >= 1.0 / 3);
  PrintLine("easy locations won at the first try", "50% or more", fmt::format("{:.0f}% at least", 100 * leastEasy),
            leastEasy >= 0.5);
  PrintLine("tries at a hard location", "6 at most", fmt::format("{:.1f} at most", mostHard), mostHard <= 6);
  PrintLine("tries, location after location", "rising", isClimbing ? "rising" : "falling somewhere", isClimbing);
  PrintLine("players who finish", "all", fmt::format("{} of {}", finished, players.size()),
            finished == static_cast<std::ptrdiff_t>(players.size()));
}

void PrintLocations(const Players& players, const App::GameSettingsConfig& config) {
  constexpr std::string_view Row = "{:<14}{:<15}{:<11}{:<18}{:<20}{:<13}{}\n";
  fmt::print("\n");
  fmt::print(Row, "location", "tries", "first try", "turns", "minutes", "health left", "% of health lost by wave");
  const auto count = static_cast<int>(config.GameLoopConfig->LocationConfigs.size());
  // Counts up from the tutorial's marker into the indices of the list, so the marker has to come
  // directly before 0.
  for (int location = RunRecord::Tutorial; location < count; ++location) {
    const LocationFigures figures = FiguresOf(players, location);
    std::string tolls;
    // The numbers have no separator of their own; the width of three leaves a gap as long as they
    // stay below 100.
    for (const Sample& toll : figures.Tolls) tolls += fmt::format("{:>3}", std::lround(100 * toll.Mean()));
    std::string strength;
    // The tutorial has no place in LocationConfigs, so it gets no line of enemy health.
    if (location != RunRecord::Tutorial) {
      for (const auto& [health, damage] : StrengthOf(*config.GameLoopConfig->LocationConfigs[location])) {
        strength += fmt::format(" {:.0f}", health);
      }
    }
    fmt::print(Row, NameOfLocation(config, location), figures.Tries.Spread(0), figures.FirstTries.Percent(),
               figures.Turns.Spread(0), figures.Minutes.Spread(1), figures.HealthLeft.Percent(), tolls);
    if (!strength.empty()) {
      const double early = figures.Losses > 0 ? figures.EarlyLosses / figures.Losses : 0;
      fmt::print("{:<14}enemy health by wave:{}; lost runs lost {:.0f}% in the first half\n", "", strength,
                 100 * early);
    }
  }
}

/// For each location, the run that paid the most experience, against the price of the level its player stood at.
void PrintExperience(const Players& players, const App::GameSettingsConfig& config) {
  constexpr std::string_view Row = "{:<14}{:<26}{:<24}{}\n";
  fmt::print("\n");
  fmt::print(Row, "location", "most experience of a run", "price of his next level", "runs paying more than that");
  for (int location = RunRecord::Tutorial; location < static_cast<int>(config.GameLoopConfig->LocationConfigs.size());
       ++location) {
    // Points into `players`, which stays unchanged while the table is printed.
    const RunRecord* most = nullptr;
    Sample overpaid;
    for (const PlayerRecord& player : players) {
      for (const RunRecord& run : player.Runs) {
        if (run.Location != location) continue;
        if (run.LevelPrice > 0) overpaid.Add(run.Experience > run.LevelPrice);
        // The strict comparison keeps the first of several runs that paid the same.
        if (!most || run.Experience > most->Experience) most = &run;
      }
    }
    if (!most) continue;
    fmt::print(Row, NameOfLocation(config, location), most->Experience,
               most->LevelPrice > 0 ? fmt::format("{} (level {})", most->LevelPrice, most->PlayerLevel + 1) : "none",
               overpaid.Percent());
  }
}

void PrintHeroes(const Players& players, const App::GameSettingsConfig& config) {
  fmt::print("\n{:<14}{:<7}{}\n", "hero", "runs", "won");
  for (const auto* hero : config.PlayersConfig->PlayerConfigs) {
    Sample wins;
    for (const PlayerRecord& player : players) {
      for (const RunRecord& run : player.Runs) {
        if (run.Hero == hero->PlayerType && run.Location != RunRecord::Tutorial) wins.Add(run.IsWon);
      }
    }
    // Heroes that were not played outside the tutorial get no row.
    if (wins.Count() > 0) fmt::print("{:<14}{:<7}{}\n", hero->HeroName, wins.Count(), wins.Percent());
  }
}

}  // namespace

std::string_view NameOfPlayer(PlayerKind kind) { return kind == PlayerKind::Person ? "a person" : "the bot"; }

std::string NameOfLocation(const App::GameSettingsConfig& config, int location) {
  if (location == RunRecord::Tutorial) return "tutorial";
  // Drops the folders and the extension: "a/b/forest.json" would give "forest".
  return std::filesystem::path(config.GameLoopConfig->LocationConfigs[location]->AssetPath()).stem();
}

// Takes its own copy, so sorting leaves the caller's order alone.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // For 20 values and a share of 0.95 the rank is 19, which is index 18. The median of 4 values is
  // the 2nd, not a mean of the middle two. The clamp lets a share of 0 give the least value.
  const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(rank - 1, 0, std::ssize(values) - 1))];
}

void PrintBalance(const Players& players, const App::GameSettingsConfig& config, const Habits& habits) {
  // Must come before the tables, which reach WaveCount through the figures of each location.
  Journey = config.GameLoopConfig;
  // Taken from the angle alone: 4 degrees against the default 2 give 2, whatever the error in
  // power.
  const float error = habits.Error.Degrees / HandError{}.Degrees;
  const JourneyFigures all = FiguresOf(players, config);
  fmt::print("\nPlayed by {}, at {:g} times the usual error of the hand\n", NameOfPlayer(habits.Kind), error);
  PrintAims(players, all, config.PlayersConfig->PlayerConfigs.size(), error);
  PrintShape(players, config);
  PrintLocations(players, config);
  PrintExperience(players, config);
  PrintHeroes(players, config);
  fmt::print("\nOne player ran {:.0f} times faster than real time.\n", all.Speed.Mean());
  const auto quitters = std::ranges::count(players, false, &PlayerRecord::IsFinished);
  if (quitters > 0) fmt::print("{} gave up before the last boss.\n", quitters);
}

}  // namespace Autoplay
