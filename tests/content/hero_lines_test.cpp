// What each hero's line on his screen says of him, held against his rows and those of the others at every level. When
// the heroes are retuned, a line that no longer holds fails here, and wants new words rather than a new claim.

#include <gmock/gmock.h>

#include <functional>

#include "core/players/configs.h"
#include "engine/assets/config.h"
#include "support/headless.h"

namespace Core::Players {
namespace {

// Picks the column of a level row that Value reads, so that one set of comparisons serves all
// three.
enum class Stat { Attack, Health, Defense };

/// All heroes at one level. Upgrades add the same to every hero, so they change no hero's place.
class Roster {
 public:
  Roster(const PlayersConfig& heroes, int level) : _heroes(heroes), _level(level) {}

  // An unknown name throws, so a misspelt hero in a claim fails the test instead of passing
  // unnoticed. The level plays no part here.
  const PlayerConfig& Hero(std::string_view name) const {
    const auto found = std::ranges::find(_heroes.PlayerConfigs, name, &PlayerConfig::HeroName);
    if (found == _heroes.PlayerConfigs.end()) throw std::invalid_argument(std::string(name));
    // The list holds pointers, so the first star gives the pointer and the second the hero.
    return **found;
  }

  int Value(const PlayerConfig& hero, Stat stat) const {
    // Levels count from 1 and rows from 0: level 3 reads row 2. A level without a row throws.
    const PlayerLevelConfigData& row = hero.PlayerLevelConfigsData.at(_level - 1);
    switch (stat) {
      case Stat::Attack: return row.Damage;
      case Stat::Health: return row.Health;
      case Stat::Defense: return row.Defense;
    }
    return 0;
  }

  /// Those whom the others strictly outdo in that stat; `Below` those whom he strictly outdoes.
  std::vector<std::string> Above(std::string_view name, Stat stat) const {
    // A hero who ties is in neither Above nor Below, and the names come in the order of the
    // config, which matters when a claim compares whole lists.
    return Others(name, [&](const PlayerConfig& other) { return Value(other, stat) > Value(Hero(name), stat); });
  }
  std::vector<std::string> Below(std::string_view name, Stat stat) const {
    return Others(name, [&](const PlayerConfig& other) { return Value(other, stat) < Value(Hero(name), stat); });
  }
  // Demands a strict lead: among nine heroes all eight others must be below, so a shared first
  // place is not the best.
  bool IsBest(std::string_view name, Stat stat) const { return Below(name, stat).size() == Count() - 1; }
  std::size_t Count() const { return _heroes.PlayerConfigs.size(); }

  /// How far the blasts of the other heroes whose arrows explode reach.
  std::vector<float> OtherBlasts(std::string_view name) const {
    std::vector<float> ranges;
    for (const PlayerConfig* other : _heroes.PlayerConfigs) {
      if (other->HeroName != name && other->IsExplosiveHit) ranges.push_back(other->ExplosionRange);
    }
    return ranges;
  }

  // The filter behind Above and Below, also open to claims about values that Stat does not cover,
  // such as the critical chance. The hero himself is left out.
  std::vector<std::string> Others(std::string_view name, const std::function<bool(const PlayerConfig&)>& is) const {
    std::vector<std::string> found;
    for (const PlayerConfig* other : _heroes.PlayerConfigs) {
      if (other->HeroName != name && is(*other)) found.push_back(other->HeroName);
    }
    return found;
  }

 private:
  // Only a reference, so the config must outlive the roster. That makes a roster cheap enough to
  // build anew for each level.
  const PlayersConfig& _heroes;
  int _level;
};

// One statement from a hero's line with the check that proves it. Both ends of the level range are
// included, and the default end is cut to the rows that the hero has.
struct Claim {
  std::string_view Hero;
  std::string_view Words;  // as the line says them
  std::function<bool(const Roster&)> HoldsAt;
  int FirstLevel = 1, LastLevel = 99;
};

const PlayerConfig& Of(const Roster& roster, std::string_view name) { return roster.Hero(name); }

// The words must stand in the hero's line letter for letter, so change both together. Numbers
// after a check narrow its levels: a lone 3 means from level 3 on, and 1, 2 means the first two
// levels.
const Claim Claims[] = {
    {"Wren", "nobody but Zahra has a stronger attack",
     [](const Roster& r) { return r.Above("Wren", Stat::Attack) == std::vector<std::string>{"Zahra"}; }},
    {"Bram", "the best defense of all", [](const Roster& r) { return r.IsBest("Bram", Stat::Defense); }},
    {"Bram", "from level 3 the most health", [](const Roster& r) { return r.IsBest("Bram", Stat::Health); }, 3},
    {"Sylva", "Her arrows pass through one enemy",
     [](const Roster& r) { return Of(r, "Sylva").HitThroughCount == 1 && !Of(r, "Sylva").IsExplosiveHit; }},
    {"Sylva", "at the first two levels she has the most health",
     [](const Roster& r) { return r.IsBest("Sylva", Stat::Health); }, 1, 2},
    {"Rusk", "Three body shots in ten are critical",
     [](const Roster& r) { return std::abs(Of(r, "Rusk").CritChance - 0.3f) < 0.005f; }},
    {"Rusk", "his criticals do more than double damage",
     [](const Roster& r) { return Of(r, "Rusk").CritDamageMultiplier > 2; }},
    {"Pippa", "Her arrows explode and hurt everything nearby",
     [](const Roster& r) { return Of(r, "Pippa").IsExplosiveHit; }},
    {"Zahra", "Hits harder than anyone", [](const Roster& r) { return r.IsBest("Zahra", Stat::Attack); }},
    // Most of the other eight have more health, and most have more defense.
    {"Zahra", "cannot take much in return",
     [](const Roster& r) {
       // More than half, without a division that would round: with eight others, four give 8 > 8
       // and fail, five give 10 > 8 and pass.
       return 2 * r.Above("Zahra", Stat::Health).size() > r.Count() - 1 &&
              2 * r.Above("Zahra", Stat::Defense).size() > r.Count() - 1;
     }},
    {"Tuva", "the best defense after Bram's",
     [](const Roster& r) {
       // Above alone would let another hero share second place. Asking that all but Tuva and Bram
       // be below, seven of nine, rules out such a tie.
       return r.Above("Tuva", Stat::Defense) == std::vector<std::string>{"Bram"} &&
              r.Below("Tuva", Stat::Defense).size() == r.Count() - 2;
     }},
    {"Tuva", "Her harpoons pierce one enemy", [](const Roster& r) { return Of(r, "Tuva").HitThroughCount == 1; }},
    {"Orin", "His star arrows pierce two enemies", [](const Roster& r) { return Of(r, "Orin").HitThroughCount == 2; }},
    {"Orin", "are often critical",
     [](const Roster& r) {
       const float chance = Of(r, "Orin").CritChance;
       // With >= a hero who merely equals Orin is listed too, so Rusk must be the only one who
       // matches or beats him.
       return r.Others("Orin", [&](const PlayerConfig& other) { return other.CritChance >= chance; }) ==
              std::vector<std::string>{"Rusk"};
     }},
    {"Cinder", "Every arrow bursts into a great ball",
     [](const Roster& r) {
       const PlayerConfig& cinder = Of(r, "Cinder");
       // The comparison is strict, so another blast of equal reach breaks the claim.
       return cinder.IsExplosiveHit &&
              std::ranges::all_of(r.OtherBlasts("Cinder"), [&](float range) { return range < cinder.ExplosionRange; });
     }},
};

class HeroLines : public testing::Test {
 protected:
  // Members are initialized in the order they are declared, so the engine must stay above the
  // config that is loaded with it running.
  Testing::Headless engine;
  const PlayersConfig& heroes = Engine::LoadConfig<PlayersConfig>("configs/players_config");
};

TEST_F(HeroLines, SayWhatTheRowsShowAtEveryLevel) {
  for (const Claim& claim : Claims) {
    SCOPED_TRACE(std::string(claim.Hero) + ": " + std::string(claim.Words));
    // The roster is a temporary, but the hero belongs to the config, so the reference stays good.
    // Any level would do for this lookup.
    const PlayerConfig& hero = Roster(heroes, 1).Hero(claim.Hero);
    EXPECT_THAT(hero.HeroExtraInfo, testing::HasSubstr(std::string(claim.Words)));

    // A claim left at the default 99 ends at the hero's last row.
    const int last = std::min<int>(claim.LastLevel, hero.PlayerLevelConfigsData.size());
    for (int level = claim.FirstLevel; level <= last; ++level) {
      EXPECT_TRUE(claim.HoldsAt(Roster(heroes, level))) << "not at level " << level;
    }
  }
}

// Catches a hero added to the config without a claim in the table. One claim is enough to pass,
// whatever else his line says.
TEST_F(HeroLines, EveryHeroSaysSomethingThatIsChecked) {
  for (const PlayerConfig* hero : heroes.PlayerConfigs) {
    EXPECT_TRUE(std::ranges::any_of(Claims, [&](const Claim& claim) { return claim.Hero == hero->HeroName; }))
        << hero->HeroName << ": \"" << hero->HeroExtraInfo << "\"";
  }
}

}  // namespace
}  // namespace Core::Players
