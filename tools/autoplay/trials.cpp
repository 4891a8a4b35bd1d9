#include "autoplay/trials.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "autoplay/balance_report.h"
#include "autoplay/in_parallel.h"
#include "autoplay/traveller.h"
#include "core/game_loop/configs.h"
#include "core/storage/save_format.h"
#include "engine/core/enum_names.h"
#include "meta/upgrades/configs.h"

namespace Autoplay {
namespace {

using namespace Core::Storage;
using Core::Buffs::BuffConfig;
using Core::Players::PlayerType;

/// Where a player usually stands at each location: the medians, over all his tries there, of the hero's level and the
/// upgrades bought, in `autoplay campaign --players 40`.
///
/// Cards are tried from a save at the wave named here (from 1), halfway through the location, where the hardest waves
/// are still to come. A card can only show its worth where the run is neither lost nor won whatever he buys, so the
/// hero stands where he wins a quarter to a half of the runs without any card, as `autoplay cards --location NAME
/// --level N --upgrades N --wave N` shows; a level is worth far more than a card there, and an upgrade is the finer
/// step. By snow at night even the last level with every upgrade wins no run without a card, since only the strongest
/// cards carry him through its last two waves, and the other cards show there in the waves cleared.
struct UsualPoint {
  std::string_view Location;
  int Level = 1, Upgrades = 0;
  int CardLevel = 1, CardUpgrades = 0, Wave = 1;
};
constexpr std::array UsualPoints{
    UsualPoint{"meadow", 2, 0, 3, 6, 3},          UsualPoint{"desert", 4, 2, 5, 6, 4},
    UsualPoint{"snow", 5, 9, 7, 11, 3},           UsualPoint{"meadow_dusk", 6, 16, 9, 24, 4},
    UsualPoint{"desert_night", 7, 28, 10, 42, 4}, UsualPoint{"snow_night", 8, 40, 10, 60, 3},
};
/// The plain hero, whom every player has, and who neither pierces nor explodes.
constexpr PlayerType CardTester = PlayerType::Hero_1;
/// A run that is lost before the wave of its save is played again on another seed, at most this many times.
constexpr int TriesAtASave = 10;

/// A location, and how the player stands there.
struct Stand {
  int Location = 0;
  std::string Name;
  int Level = 1, Upgrades = 0, Wave = 1;
  int PlayerLevel = 1;  // that lets him buy so many upgrades
  int Reward = 0;       // of the wave of the save
};

struct Hero {
  PlayerType Type{};
  std::string Name;
  int Levels = 1;
};

struct Card {
  std::string Path, Name;
  Core::Buffs::BuffTypeData Key;
  Core::Buffs::BuffRarityType Rarity{};
  int Cost = 0;
};

/// What the trials need of the configs. It is read before they begin, since a process holds only one game.
struct Setting {
  std::vector<Stand> Stands;
  std::vector<Hero> Heroes;
  std::vector<Card> Cards;  // by rarity, and then by price
};

std::vector<Stand> StandsOf(const TrialOptions& options, const App::GameSettingsConfig& config, bool forCards) {
  std::vector<Stand> stands;
  std::vector<std::string> names;
  for (int location = 0; location < static_cast<int>(config.GameLoopConfig->LocationConfigs.size()); ++location) {
    const std::string name = NameOfLocation(config, location);
    names.push_back(name);
    if (options.Location && *options.Location != name) continue;
    const auto* usual = std::ranges::find(UsualPoints, std::string_view(name), &UsualPoint::Location);
    if (usual == UsualPoints.end() && !(options.Level && options.Upgrades && options.Wave)) {
      throw std::invalid_argument(fmt::format("{} has no usual point: give --level, --upgrades and --wave", name));
    }
    const UsualPoint point = usual == UsualPoints.end() ? UsualPoint{} : *usual;
    const auto waves = static_cast<int>(config.GameLoopConfig->LocationConfigs[location]->LevelConfigsData.size());
    Stand& stand = stands.emplace_back(Stand{location, name});
    stand.Level = options.Level.value_or(forCards ? point.CardLevel : point.Level);
    stand.Upgrades = std::min(options.Upgrades.value_or(forCards ? point.CardUpgrades : point.Upgrades),
                              static_cast<int>(config.UpgradesConfig->UpgradeConfigs.size()));
    stand.Wave = std::clamp(options.Wave.value_or(point.Wave), 1, waves - 1);
    stand.Reward =
        config.GameLoopConfig->LocationConfigs[location]->LevelConfigsData[stand.Wave - 1].WaveConfigData.Reward;
    const auto& chain = config.UpgradesConfig->UpgradeConfigs;
    for (int link = 0; link < stand.Upgrades; ++link)
      stand.PlayerLevel = std::max(stand.PlayerLevel, chain[link]->PlayerLevel);
  }
  if (stands.empty()) {
    throw std::invalid_argument(
        fmt::format("expected one of {}, not \"{}\"", fmt::join(names, ", "), *options.Location));
  }
  return stands;
}

Setting SettingOf(const TrialOptions& options, bool forCards) {
  const Testing::TestGame game({.Assets = options.Assets});
  const App::GameSettingsConfig& config = game.Services().Config;
  Setting setting{StandsOf(options, config, forCards)};
  for (const auto* hero : config.PlayersConfig->PlayerConfigs) {
    setting.Heroes.push_back({hero->PlayerType, hero->HeroName, static_cast<int>(hero->PlayerLevelConfigsData.size())});
  }
  constexpr std::array Rarities{Core::Buffs::BuffRarityType::Common, Core::Buffs::BuffRarityType::Rare,
                                Core::Buffs::BuffRarityType::Epic, Core::Buffs::BuffRarityType::Legendary};
  for (const BuffConfig* card : config.BuffsConfig->BuffConfigs) {
    const std::filesystem::path path = std::filesystem::path(card->AssetPath()).replace_extension();
    setting.Cards.push_back(
        {path.string(), path.filename().string(), card->BuffTypeData, card->BuffRarityType, card->Cost});
  }
  std::ranges::stable_sort(setting.Cards, {}, [&](const Card& card) {
    return std::pair(std::ranges::find(Rarities, card.Rarity) - Rarities.begin(), card.Cost);
  });
  return setting;
}

/// The saves of a player who has come so far.
Testing::GameOptions GameAt(const Stand& stand, const Hero& hero, std::uint64_t seed, const TrialOptions& options) {
  return {.Progress = MetaStorageData{.CurrentPlayerType = hero.Type,
                                      .PlayerLevel = stand.PlayerLevel,
                                      .PlayerUpgradeBoughtCount = stand.Upgrades,
                                      .LastOpenedLocationId = stand.Location},
          .Heroes = AllPlayerStorageData{{{hero.Type, std::min(stand.Level, hero.Levels), 0, true}}},
          .Seed = seed,
          .Fps = options.Fps,
          .Assets = options.Assets};
}

/// How a hero or a card did at one stand.
struct Score {
  int Wins = 0, Runs = 0;
  int Waves = 0;  // cleared from the first wave played, over all runs

  void Add(bool isWon, int waves) {
    Wins += isWon;
    ++Runs;
    Waves += waves;
  }
  double Rate() const { return Runs == 0 ? 0 : static_cast<double>(Wins) / Runs; }
  double MeanWaves() const { return Runs == 0 ? 0 : static_cast<double>(Waves) / Runs; }
  /// More wins, or as many and more waves cleared.
  std::pair<double, double> Worth() const { return {Rate(), MeanWaves()}; }
  std::string Text() const { return Runs == 0 ? "-" : fmt::format("{:.0f}% {:.1f}", 100 * Rate(), MeanWaves()); }
};

/// By hero or card, and then by stand.
using Scores = std::vector<std::vector<Score>>;

void PrintStands(const std::vector<Stand>& stands, std::string_view first, bool withWave) {
  fmt::print("{:<16}", first);
  for (const Stand& stand : stands) fmt::print("{:>14}", stand.Name);
  fmt::print("\n{:<16}", "");
  for (const Stand& stand : stands) {
    if (stand.Name == "all") continue;
    fmt::print("{:>14}", withWave ? fmt::format("lv{} {}up w{}", stand.Level, stand.Upgrades, stand.Wave)
                                  : fmt::format("lv{} {}up", stand.Level, stand.Upgrades));
  }
  fmt::print("\n");
}

}  // namespace

bool RunHeroTrials(std::uint64_t firstSeed, const TrialOptions& options) {
  const Setting setting = SettingOf(options, false);
  const std::vector<Stand>& stands = setting.Stands;
  const std::vector<Hero>& heroes = setting.Heroes;
  const int heroCount = static_cast<int>(heroes.size()), runs = options.Runs;

  const auto play = [&](int index) {
    const Stand& stand = stands[index / (heroCount * runs)];
    const Hero& hero = heroes[(index / runs) % heroCount];
    const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index % runs);
    Testing::BattleGame game(GameAt(stand, hero, seed, options));
    const RunRecord run = Traveller(game, {.Kind = options.Kind, .Error = options.Error}, ~seed * 7).PlayRun();
    return fmt::format("{} {}", run.IsWon ? 1 : 0, run.Waves() - (run.IsWon ? 0 : 1));
  };
  std::vector<std::string> answers;
  try {
    answers = InParallel(static_cast<int>(stands.size()) * heroCount * runs, options.Jobs, play);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }

  Scores scores(heroCount, std::vector<Score>(stands.size()));
  for (std::size_t index = 0; index < answers.size(); ++index) {
    int isWon = 0, waves = 0;
    std::sscanf(answers[index].c_str(), "%d %d", &isWon, &waves);
    scores[(index / runs) % heroCount][index / (heroCount * runs)].Add(isWon != 0, waves);
  }

  fmt::print("\nPlayed by {}\n", NameOfPlayer(options.Kind));
  fmt::print(
      "\nEach hero alone, {} runs at each location: wins, and waves cleared; ! marks less than half the best "
      "hero's wins\n",
      runs);
  PrintStands(stands, "hero", false);
  std::vector<double> best(stands.size(), 0), worst(stands.size(), 1);
  for (std::size_t stand = 0; stand < stands.size(); ++stand) {
    for (const auto& hero : scores) {
      best[stand] = std::max(best[stand], hero[stand].Rate());
      worst[stand] = std::min(worst[stand], hero[stand].Rate());
    }
  }
  std::vector<std::string> belowHalf, weakestEverywhere;
  for (int hero = 0; hero < heroCount; ++hero) {
    fmt::print("{:<16}", heroes[hero].Name);
    bool isWeakest = true;
    for (std::size_t stand = 0; stand < stands.size(); ++stand) {
      const Score& score = scores[hero][stand];
      const bool isBelowHalf = score.Rate() < best[stand] / 2;
      if (isBelowHalf) belowHalf.push_back(fmt::format("{} at {}", heroes[hero].Name, stands[stand].Name));
      isWeakest = isWeakest && score.Rate() == worst[stand];
      fmt::print("{:>14}", score.Text() + (isBelowHalf ? "!" : " "));
    }
    if (isWeakest) weakestEverywhere.push_back(heroes[hero].Name);
    fmt::print("\n");
  }
  fmt::print("\nheroes with half the best one's wins or more   {}\n",
             belowHalf.empty() ? "all, met" : fmt::format("MISSED by {}", fmt::join(belowHalf, ", ")));
  fmt::print("heroes weakest at every location               {}\n",
             weakestEverywhere.empty() ? "none, met" : fmt::format("MISSED: {}", fmt::join(weakestEverywhere, ", ")));
  return true;
}

bool RunCardTrials(std::uint64_t firstSeed, const TrialOptions& options) {
  const Setting setting = SettingOf(options, true);
  const std::vector<Stand>& stands = setting.Stands;
  const std::vector<Card>& cards = setting.Cards;
  const Hero& hero = *std::ranges::find(setting.Heroes, options.Hero.value_or(CardTester), &Hero::Type);
  const int runs = options.Runs;
  const int dearest = std::ranges::max(cards, {}, &Card::Cost).Cost;
  const int entries = static_cast<int>(cards.size()) + 1;  // no card first

  // Runs in which nothing is bought, saved at the start of the wave.
  const auto save = [&](int index) {
    const Stand& stand = stands[index / runs];
    for (int attempt = 0; attempt < TriesAtASave; ++attempt) {
      const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index % runs + attempt * runs);
      Testing::BattleGame game(GameAt(stand, hero, seed, options));
      const Habits buysNothing{
          .Kind = options.Kind, .Error = options.Error, .OnlyCards = std::vector<Core::Buffs::BuffTypeData>{}};
      if (!Traveller(game, buysNothing, ~seed * 5).PlayRunUntil(stand.Wave - 1).IsWon) continue;
      return nlohmann::json{{"seed", seed}, {"run", FormatRecord(game.Saved<GameLoopStorageData>())}}.dump();
    }
    throw std::runtime_error(fmt::format("{} cannot be played as far as wave {}", stand.Name, stand.Wave));
  };
  // The same runs continued, with a card bought in the first shop.
  std::vector<nlohmann::json> saves;
  const auto play = [&](int index) {
    const int stand = index / (entries * runs), entry = (index / runs) % entries;
    const nlohmann::json& saved = saves[stand * runs + index % runs];
    const std::uint64_t seed = saved["seed"];
    Testing::GameOptions game = GameAt(stands[stand], hero, seed, options);
    game.Run = ParseRecord<GameLoopStorageData>(saved["run"].get<std::string>());
    // The gems have no other use, so each card is within reach however it went with the chests.
    game.Run->CoreGameCurrencyAmount = std::max(game.Run->CoreGameCurrencyAmount, dearest - stands[stand].Reward);
    Habits habits{.Kind = options.Kind, .Error = options.Error, .OnlyCards = std::vector<Core::Buffs::BuffTypeData>{}};
    if (entry > 0) {
      // The shop offers this card alone, so that it is there to be bought.
      const Card& card = cards[entry - 1];
      game.Patches["configs/buffs_config"] =
          nlohmann::json{{"_buffConfigs", {card.Path}}, {"_tutorialBuffs", {card.Path}}}.dump();
      habits.OnlyCards->push_back(card.Key);
    }
    Testing::BattleGame battle(game);
    const RunRecord run = Traveller(battle, habits, ~seed * 11).ContinueRun();
    const bool isShopped = run.IsWon || run.Waves() > 1;
    return fmt::format("{} {} {}", run.IsWon ? 1 : 0, run.Waves() - (run.IsWon ? 0 : 1),
                       isShopped && run.CardsBought == 0 ? 1 : 0);
  };
  std::vector<std::string> answers;
  try {
    for (const std::string& answer : InParallel(static_cast<int>(stands.size()) * runs, options.Jobs, save)) {
      saves.push_back(nlohmann::json::parse(answer));
    }
    answers = InParallel(static_cast<int>(stands.size()) * entries * runs, options.Jobs, play);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }

  // The last column is all the stands together.
  Scores scores(entries, std::vector<Score>(stands.size() + 1));
  int unbought = 0;
  for (std::size_t index = 0; index < answers.size(); ++index) {
    int isWon = 0, waves = 0, isUnbought = 0;
    std::sscanf(answers[index].c_str(), "%d %d %d", &isWon, &waves, &isUnbought);
    const int entry = static_cast<int>(index / runs) % entries;
    scores[entry][index / (entries * runs)].Add(isWon != 0, waves);
    scores[entry].back().Add(isWon != 0, waves);
    if (entry > 0) unbought += isUnbought;
  }

  fmt::print("\nPlayed by {}\n", NameOfPlayer(options.Kind));
  fmt::print(
      "\nEach card alone, bought in the first shop of {} runs continued from a save at the wave shown, by {}: wins,\n"
      "and waves cleared; - marks no more than no card, < less than a cheaper card of its rarity. The aims are\n"
      "measured over all the locations together.\n",
      runs, hero.Name);
  std::vector<Stand> columns = stands;
  if (stands.size() > 1) columns.push_back({.Name = "all"});  // of the stands together
  PrintStands(columns, "card", true);
  std::vector<std::string> useless, misplaced;
  for (int entry = 0; entry < entries; ++entry) {
    const Card* card = entry == 0 ? nullptr : &cards[entry - 1];
    const std::string name = card ? card->Name : "no card";
    fmt::print("{:<16}", name);
    for (std::size_t stand = 0; stand < columns.size(); ++stand) {
      const bool isAll = stand + 1 == columns.size();
      const Score& score = scores[entry][stand];
      const bool isUseless = card && score.Worth() <= scores[0][stand].Worth();
      bool isMisplaced = false;
      for (int cheaper = 1; cheaper < entry; ++cheaper) {
        const Card& other = cards[cheaper - 1];
        isMisplaced = isMisplaced || (other.Rarity == card->Rarity && other.Cost < card->Cost &&
                                      scores[cheaper][stand].Worth() > score.Worth());
      }
      if (isUseless && isAll) useless.push_back(name);
      if (isMisplaced && isAll) misplaced.push_back(name);
      const std::string marks = std::string(isUseless ? "-" : "") + (isMisplaced ? "<" : "");
      fmt::print("{:>14}", fmt::format("{}{:<2}", score.Text(), marks));
    }
    if (card) {
      fmt::print("  {} {} {}", Engine::EnumName(card->Rarity), card->Cost, Engine::EnumName(card->Key.BuffType));
    }
    fmt::print("\n");
  }
  fmt::print("\ncards that beat no card                             {}\n",
             useless.empty() ? "all, met" : fmt::format("MISSED by {}", fmt::join(useless, ", ")));
  fmt::print("cards worth no less than the cheaper of their rarity  {}\n",
             misplaced.empty() ? "all, met" : fmt::format("MISSED by {}", fmt::join(misplaced, ", ")));
  if (unbought > 0) fmt::print("In {} runs the card could not be bought.\n", unbought);
  return true;
}

}  // namespace Autoplay
