// The person of the balance tool makes the choices a person would, and its report counts right.

#include <gtest/gtest.h>

#include "autoplay/balance_report.h"
#include "autoplay/person.h"
#include "support/battle_game.h"

namespace Autoplay {
namespace {

using Testing::Aim;
using Testing::Arc;
using Testing::BattleGame;

constexpr HandError SteadyHand{0, 0};

TEST(Person, TakesTheFlatShotWhenItsWayIsClearAndALobOverAStatueInTheWay) {
  for (const bool isWalled : {false, true}) {
    SCOPED_TRACE(isWalled ? "a statue between" : "nothing between");
    Testing::WaveRow wave{.Enemies = {{"goblin", 22}}};
    if (isWalled) wave.Traps = {{"statue", 11}};
    BattleGame game = BattleGame::InRun({.Waves = {wave}});
    const Engine::Vec2 head = game.Enemies().front().Head;
    Person person(SteadyHand, 1);

    const Aim aim = person.NextShot(game, false);
    ASSERT_TRUE(person.LastShot());
    EXPECT_EQ(person.LastShot()->IsLob, isWalled);
    EXPECT_EQ(person.LastShot()->Mark, head);
    if (isWalled) {
      EXPECT_GT(aim.Angle, 45);  // high, over the statue
    } else {
      EXPECT_NEAR(aim.Angle, game.SolveAim(head, Arc::Low, 1)->Angle, 1e-4);
      EXPECT_EQ(aim.Power, 1);
    }

    // And it goes where he meant it to: into the goblin, over the statue if there is one.
    const int health = game.Enemies().front().Health;
    game.Shoot(aim);
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_LT(game.Enemies().front().Health, health);
    if (isWalled) {
      EXPECT_EQ(game.Traps().size(), 1u);
    }
    EXPECT_EQ(person.NextShot(game, false).Angle > 45, isWalled);  // the way is as it was
  }
}

TEST(Person, ShootsABarrelThatTwoEnemiesStandBesideAndElseTheEnemy) {
  for (const bool isCrowded : {false, true}) {
    SCOPED_TRACE(isCrowded ? "two beside the barrel" : "one beside the barrel");
    Testing::WaveRow wave{.Enemies = {{"goblin", 17}}, .Traps = {{"barrel", 18}}};
    if (isCrowded) wave.Enemies.push_back({"goblin", 19});
    BattleGame game = BattleGame::InRun({.Waves = {wave}});
    Person person(SteadyHand, 1);

    person.NextShot(game, false);
    const bool isAtBarrel = glm::distance(person.LastShot()->Mark, game.Traps().front().At) < 2;
    EXPECT_EQ(isAtBarrel, isCrowded);
  }
}

TEST(Person, HisNextShotAtTheSameMarkSlipsHalfAsMuchAndAFreshMarkSlipsAfresh) {
  Person person({2, 0.03f}, 5);
  float firstSlip = 0;
  {
    BattleGame game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 22}}}}});
    const Aim first = person.NextShot(game, false);
    const Person::Shot slipped = *person.LastShot();
    firstSlip = slipped.Degrees;
    ASSERT_NE(firstSlip, 0);
    EXPECT_NEAR(first.Angle - slipped.Meant.Angle, firstSlip, 1e-4);

    const Aim second = person.NextShot(game, false);
    EXPECT_FLOAT_EQ(person.LastShot()->Degrees, firstSlip / 2);
    EXPECT_FLOAT_EQ(person.LastShot()->PowerShare, slipped.PowerShare / 2);
    EXPECT_NEAR(second.Angle - slipped.Meant.Angle, firstSlip / 2, 1e-4);  // nearer the head, on the same side
    person.NextShot(game, false);
    EXPECT_FLOAT_EQ(person.LastShot()->Degrees, firstSlip / 4);
  }
  // The goblin he corrected on is gone with its battle.
  BattleGame game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 22}}}}});
  person.NextShot(game, false);
  EXPECT_NE(person.LastShot()->Degrees, firstSlip / 8);
}

TEST(Person, TakesTheCardThatReadsBest) {
  using Core::Buffs::BuffRarityType;
  using Core::Buffs::BuffType;
  const auto card = [](BuffType type, BuffRarityType rarity, int cost, std::string text = "") {
    auto config = std::make_unique<Core::Buffs::BuffConfig>();
    config->BuffTypeData = {type, 1};
    config->BuffRarityType = rarity;
    config->Cost = cost;
    config->Description = std::move(text);
    return config;
  };
  const auto heal = card(BuffType::Heal, BuffRarityType::Common, 30, "Heal 40% of your health");
  const auto commonDamage = card(BuffType::Damage, BuffRarityType::Common, 45, "+20% base damage");
  const auto cheapEpic = card(BuffType::Vampire, BuffRarityType::Epic, 100, "Heal by 12% of the damage");
  const auto dearEpic = card(BuffType::MultiShot, BuffRarityType::Epic, 165, "1 more volley");
  const auto legendaryForBodies =
      card(BuffType::CritChance, BuffRarityType::Legendary, 200, "a body shot is critical: a headshot always is");

  struct Case {
    std::vector<const Core::Buffs::BuffConfig*> Offers;
    float Health;
    std::optional<std::size_t> Pick;
  };
  const std::vector<Case> cases{
      {{commonDamage.get(), heal.get()}, 0.3f, 1},                    // low: the heal
      {{commonDamage.get(), heal.get()}, 0.9f, 0},                    // well: no heal
      {{heal.get()}, 0.9f, std::nullopt},                             // nothing else worth it
      {{commonDamage.get(), cheapEpic.get(), dearEpic.get()}, 1, 2},  // the rarest, and of those the dearest
      {{commonDamage.get(), legendaryForBodies.get()}, 1, 0},         // he aims at heads
      {{}, 1, std::nullopt},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(CardThatReadsBest(cases[index].Offers, cases[index].Health), cases[index].Pick);
  }
  cheapEpic->IsFree = true;  // a free card of the same rarity comes before a dear one
  EXPECT_EQ(CardThatReadsBest({dearEpic.get(), cheapEpic.get()}, 1), 1u);
}

TEST(BalanceReport, PercentilesAreReadAtTheNearestRank) {
  std::vector<double> twenty;
  for (int value = 20; value >= 1; --value) twenty.push_back(value);
  EXPECT_EQ(Percentile(twenty, 0.95), 19);  // 19 of the 20 need at most 19
  EXPECT_EQ(Percentile(twenty, 0.5), 10);
  EXPECT_EQ(Percentile(twenty, 1), 20);
  EXPECT_EQ(Percentile(twenty, 0), 1);
  EXPECT_EQ(Percentile({7, 3, 12}, 0.5), 7);
  EXPECT_EQ(Percentile({4, 4, 4, 14}, 0.95), 14);  // one player in four is more than 5%
  EXPECT_EQ(Percentile({}, 0.95), 0);
}

}  // namespace
}  // namespace Autoplay
