// No enemy is harmless to a hero who comes to its location as players usually do, whatever card he buys there: the
// weakest blow of each enemy, less the hero's defense, still takes health. Defense is worth having, but it never turns
// a wave into one that cannot touch him.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>

#include "common/utils/saturate.h"
#include "core/buffs/configs.h"
#include "core/enemies/configs.h"
#include "core/game_loop/configs.h"
#include "core/players/configs.h"
#include "engine/assets/config.h"
#include "meta/upgrades/configs.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Buffs::CharacterStatBuffConfig;
using Core::Players::PlayerConfig;
using Core::Players::PlayerType;

/// Where players usually stand when they come to each location: the hero's level and the links of the chain bought,
/// as `autoplay campaign` shows them. When the journey is retuned, read them again.
struct Arrival {
  std::string_view Location;
  int Level = 1, Links = 0;
};
constexpr Arrival UsualArrivals[] = {
    {"meadow", 2, 0},       {"desert", 4, 2},        {"snow", 5, 9},
    {"meadow_dusk", 6, 16}, {"desert_night", 7, 28}, {"snow_night", 8, 40},
};

std::string NameOf(const Engine::Config& config) { return std::filesystem::path(config.AssetPath()).stem(); }

/// The cards that raise defense; the first is none at all.
std::vector<const CharacterStatBuffConfig*> DefenseCards(const App::GameSettingsConfig& config) {
  std::vector<const CharacterStatBuffConfig*> cards{nullptr};
  for (const auto* card : config.BuffsConfig->BuffConfigs) {
    if (card->BuffTypeData.BuffType == Core::Buffs::BuffType::Block)
      cards.push_back(dynamic_cast<const CharacterStatBuffConfig*>(card));
  }
  return cards;
}

/// As the hero stands in a run, once the card bought at the end of a wave has been put on.
int DefenseOf(const App::GameSettingsConfig& config, const PlayerConfig& hero, const Arrival& arrival,
              const CharacterStatBuffConfig* card) {
  const int start =
      hero.GetLevelConfigData(arrival.Level)->Defense +
      config.UpgradesConfig->GetBoughtTypedUpgradeIntValue(arrival.Links, Meta::Upgrades::UpgradeType::Defense);
  return start + (card ? Common::ScaleInt(start, card->IncreasePercent) : 0);
}

std::string CardName(const CharacterStatBuffConfig* card) { return card ? NameOf(*card) : "no card"; }

TEST(HitsTaken, EveryBlowOfEveryEnemyHurtsEveryHeroWhereHeUsuallyArrivesWhateverCardHeBuys) {
  const TestGame game;
  const App::GameSettingsConfig& config = game.Services().Config;
  const auto cards = DefenseCards(config);
  ASSERT_GT(cards.size(), 1u) << "no card raises defense";

  std::vector<std::string> untouched;
  for (const auto* location : config.GameLoopConfig->LocationConfigs) {
    const auto arrival = std::ranges::find(UsualArrivals, NameOf(*location), &Arrival::Location);
    ASSERT_NE(arrival, std::end(UsualArrivals)) << NameOf(*location) << " has no usual arrival";
    for (const PlayerConfig* hero : config.PlayersConfig->PlayerConfigs) {
      for (const CharacterStatBuffConfig* card : cards) {
        const int defense = DefenseOf(config, *hero, *arrival, card);
        int wave = 0;
        for (const auto& [level] : location->LevelConfigsData) {
          ++wave;
          for (const auto& row : level.EnemyWaveConfigsData) {
            // A blow is never weaker than the enemy's damage: only a critical one, or a headshot, is stronger.
            const int blow = row.EnemyConfig->GetLevelConfigData(row.EnemyLevel).Damage;
            if (blow - defense > 0) continue;
            untouched.push_back(fmt::format("{} wave {}: {} at level {} strikes {} against {}'s {} with {}",
                                            arrival->Location, wave, NameOf(*row.EnemyConfig), row.EnemyLevel, blow,
                                            hero->HeroName, defense, CardName(card)));
          }
        }
      }
    }
  }
  EXPECT_THAT(untouched, testing::IsEmpty());
}

// The reckoning above is that of the game: a hero in a run stands with the defense that it gives him.
TEST(HitsTaken, AHeroInARunHasTheDefenseReckonedForHim) {
  const Arrival arrival = UsualArrivals[std::size(UsualArrivals) - 1];
  std::vector<std::string> cards;
  {
    const TestGame catalogue;
    for (const auto* card : DefenseCards(catalogue.Services().Config)) cards.push_back(card ? NameOf(*card) : "");
  }
  for (const std::string& card : cards) {
    SCOPED_TRACE(card);
    RunFixture fixture{
        .Game = {.Progress = Core::Storage::MetaStorageData{.CurrentPlayerType = PlayerType::Hero_2,
                                                            .PlayerUpgradeBoughtCount = arrival.Links},
                 .Heroes = Core::Storage::AllPlayerStorageData{{{PlayerType::Hero_2, arrival.Level, 0, true}}}}};
    if (!card.empty()) fixture.Buffs.push_back(card);
    const auto game = BattleGame::InRun(fixture);
    const App::GameSettingsConfig& config = game.Services().Config;
    const auto* bought = card.empty() ? nullptr : &Engine::LoadConfig<CharacterStatBuffConfig>("configs/buffs/" + card);
    EXPECT_EQ(game.Hero().Defense,
              DefenseOf(config, *config.PlayersConfig->GetPlayerConfig(PlayerType::Hero_2), arrival, bought));
  }
}

}  // namespace
}  // namespace Testing
