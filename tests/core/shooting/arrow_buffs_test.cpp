/*
 * Checks what each kind of arrow buff does, first alone and then with all of them stacked. RunWith
 * replaces the game's buffs with the table below and sets up a fixed duel, so results follow from
 * round numbers: 20 damage, and goblins 1.5 units apart. The single buffs are judged by their
 * effect on the goblins and the hero after a turn, and the stacked ones by the values that each
 * arrow carries. The last test clears the shooting while volleys are still waiting.
 */
#include <gmock/gmock.h>

#include "core/shooting/arrow_view.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Shooting::ArrowView;

/// Two cards of each of the twelve kinds, with numbers that the game's balance cannot change.
const std::map<std::string, std::pair<std::string, std::string>> Cards{
    {"multi_1", {"MultiShot", R"("_arrowCount": 2, "_delay": 0.1)"}},
    {"multi_2", {"MultiShot", R"("_arrowCount": 1, "_delay": 0.2)"}},
    {"double_1", {"DoubleArrow", R"("_arrowCount": 1, "_deltaPosition": 0.5)"}},
    {"double_2", {"DoubleArrow", R"("_arrowCount": 1, "_deltaPosition": 0.3)"}},
    {"ice_1", {"IceArrow", R"("_turnsDuration": 2, "_slowDownPercent": 0.5)"}},
    {"ice_2", {"IceArrow", R"("_turnsDuration": 3, "_slowDownPercent": 0.25)"}},
    {"fire_1", {"FireArrow", R"("_turnsDuration": 2, "_damagePercent": 0.5)"}},
    {"fire_2", {"FireArrow", R"("_turnsDuration": 3, "_damagePercent": 0.25)"}},
    {"stun_1", {"StunArrow", R"("_turnsDuration": 2, "_chancePercent": 1)"}},
    {"stun_2", {"StunArrow", R"("_turnsDuration": 1, "_chancePercent": 0.25)"}},
    {"blast_1", {"ExplosiveArrow", R"("_range": 4, "_damagePercent": 0.5)"}},
    {"blast_2", {"ExplosiveArrow", R"("_range": 2, "_damagePercent": 0.25)"}},
    {"cruel_1", {"CritDamage", R"("_damageMultiplier": 0.5)"}},
    {"cruel_2", {"CritDamage", R"("_damageMultiplier": 0.25)"}},
    {"lucky_1", {"CritChance", R"("_critChance": 1)"}},
    {"lucky_2", {"CritChance", R"("_critChance": 0.25)"}},
    {"pierce_1", {"HitThrough", R"("_hitThroughCount": 1)"}},
    {"pierce_2", {"HitThrough", R"("_hitThroughCount": 2)"}},
    {"leech_1", {"Vampire", R"("_vampirePercent": 0.5)"}},
    {"leech_2", {"Vampire", R"("_vampirePercent": 0.25)"}},
    {"bolt_1", {"LightningStrike", R"("_chance": 1, "_damagePercent": 0.5)"}},
    {"bolt_2", {"LightningStrike", R"("_chance": 0.5, "_damagePercent": 0.25)"}},
    {"shove_1", {"KnockbackArrow", R"("_chance": 1, "_distance": 2)"}},
    {"shove_2", {"KnockbackArrow", R"("_chance": 0.5, "_distance": 1)"}},
};

// High enough that no goblin dies from the shots in the table of cases, so both can still be
// measured after the turn.
constexpr int GoblinHealth = 1000;

/// A hero of 20 damage and 50 health out of 100, against two goblins in a row who walk 4 units a turn.
BattleGame RunWith(const std::vector<std::string>& buffs, const std::string& hero = "{}") {
  std::map<std::string, std::string> patches;
  std::string catalogue;
  for (const auto& [name, card] : Cards) {
    // The last character of a card's name becomes its number within the type, so names must end in
    // a digit. Doubled braces are literal ones for fmt, and the card's fields are put in as they
    // stand.
    patches["configs/buffs/" + name] = fmt::format(
        R"({{"type": "{0}BuffConfig", "_buffTypeData": {{"BuffType": "{0}", "BuffNumberInType": {1}}}, {2}}})",
        card.first, name.back(), card.second);
    catalogue += fmt::format(R"({}"configs/buffs/{}")", catalogue.empty() ? "" : ",", name);
  }
  // The catalogue lists only these cards, in the sorted order of the map.
  patches["configs/buffs_config"] = R"({"_tutorialBuffs": [], "_buffConfigs": [)" + catalogue + "]}";
  patches["configs/enemies/goblin"] =
      fmt::format(R"({{"_moveDistance": 4, "_enemyLevelConfigsData": [{{"_health": {}}}]}})", GoblinHealth);
  patches["configs/players/hero_1"] = hero;

  return BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 25}, {"goblin", 26.5f}}}},
                            .Buffs = buffs,
                            .Health = 50,
                            .MaxHealth = 100,
                            .Damage = 20,
                            .Game = {.Patches = patches}});
}

// Each case gives the damage to the goblin that was hit and to the one behind it, the health
// gained, and the range where the first one stands afterwards. A free goblin walks from 25 to 21;
// with ice_1 it covers half of that, to 23, and when stunned it stays at 25.
TEST(ArrowBuffs, EachAloneChangesWhatAShotDoes) {
  struct Case {
    std::vector<std::string> Buffs;
    int Damage, DamageBehind = 0, Healed = 0;
    float LeastX = 21, MostX = 21.5f;  // of the goblin that was hit, after its turn
    std::string Hero = "{}";
  };
  // The hero's own blast does his full 20 to both goblins. With blast_1 another half is added, so
  // the one that was hit takes 20 + 20 + 10 = 50 and the one behind 30.
  const std::string explosiveHero = R"({"_isExplosiveHit": true, "_explosionRange": 3})";
  // A sure crit does 20 * 1.5 = 30, and cruel_1 raises the factor to 2, which gives 40. Burning,
  // the blast and the bolt each add half of 20.
  const Case cases[] = {
      {{}, 20},
      {.Buffs = {"multi_2"}, .Damage = 40, .MostX = 22},
      {.Buffs = {"double_2"}, .Damage = 40, .MostX = 22.5f},
      {.Buffs = {"ice_1"}, .Damage = 20, .LeastX = 23, .MostX = 23.5f},
      {{"fire_1"}, 30},
      {.Buffs = {"stun_1"}, .Damage = 20, .LeastX = 25, .MostX = 25.5f},
      {.Buffs = {"blast_1"}, .Damage = 30, .DamageBehind = 10, .MostX = 24},
      {.Buffs = {}, .Damage = 40, .DamageBehind = 20, .MostX = 24, .Hero = explosiveHero},
      {.Buffs = {"blast_1"}, .Damage = 50, .DamageBehind = 30, .MostX = 24, .Hero = explosiveHero},
      {{"lucky_1"}, 30},
      {.Buffs = {"cruel_1"}, .Damage = 40, .Hero = R"({"_critChance": 1})"},
      {.Buffs = {"pierce_1"}, .Damage = 20, .DamageBehind = 20, .MostX = 22.5f},
      {.Buffs = {"leech_1"}, .Damage = 20, .Healed = 10},
      {{"bolt_1"}, 30},
      {.Buffs = {"shove_1"}, .Damage = 20, .LeastX = 22, .MostX = 27},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.Buffs) + expected.Hero);
    auto game = RunWith(expected.Buffs, expected.Hero);
    game.ShootAt(game.Enemies().at(0).Torso);
    // Lets the goblins take their turn, since burning, slowing and stunning show only then.
    ASSERT_TRUE(game.WaitForTurn());

    const std::vector<EnemyState> goblins = game.Enemies();
    EXPECT_EQ(GoblinHealth - goblins[0].Health, expected.Damage);
    EXPECT_EQ(GoblinHealth - goblins[1].Health, expected.DamageBehind);
    EXPECT_EQ(game.Hero().Health - 50, expected.Healed);
    EXPECT_GE(goblins[0].Feet.x, expected.LeastX - 0.01f);
    EXPECT_LE(goblins[0].Feet.x, expected.MostX);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
  }
}

// Two cards of one kind are not merged in the same way for each value. Some are added up, such as
// burn damage 0.5 + 0.25 = 0.75, while others keep the stronger one, such as a freeze of 0.5 for 3
// turns. The hero's own piercing counts as well: 1 + 1 + 2 = 4.
TEST(ArrowBuffs, AllStackedArmEveryArrowOfEveryVolley) {
  std::vector<std::string> all;
  for (const auto& card : Cards) all.push_back(card.first);
  auto game = RunWith(all, R"({"_hitThroughCount": 1})");
  game.Shoot({60, 1});

  const std::vector<ArrowView*> arrows = Engine::Scenes::FindAll<ArrowView>();
  // One volley plus 2 and 1 from the multi cards makes 4, and one arrow plus 1 and 1 from the
  // double cards makes 3 in each. Those of the waiting volleys exist already and are found here,
  // though game.Arrows() counts them only later.
  ASSERT_EQ(arrows.size(), 4 * 3);
  for (std::size_t index = 0; index < arrows.size(); ++index) {
    const ArrowView& arrow = *arrows[index];
    // Arrows of a volley lie below one another, 0.3 apart and not 0.5. The remainder by 3 is the
    // place within the volley.
    EXPECT_NEAR(game.ArrowPoint().y - arrow.Owner().Position().y, 0.3 * static_cast<double>(index % 3), 1e-4);
    EXPECT_EQ(std::tuple(arrow.Damage, arrow.CritChance, arrow.CritDamageMultiplier), std::tuple(20, 1.25, 2.25));
    EXPECT_EQ(std::tuple(arrow.FreezeDuration, arrow.FreezePercent), std::tuple(3, 0.5));
    EXPECT_EQ(std::tuple(arrow.BurnDuration, arrow.BurnDamagePercent), std::tuple(3, 0.75));
    EXPECT_EQ(std::tuple(arrow.StunDuration, arrow.StunChancePercent), std::tuple(2, 1.25));
    EXPECT_EQ(std::tuple(arrow.IsExplosiveHit, arrow.ExplosionRange), std::tuple(true, 4));
    EXPECT_EQ(std::tuple(arrow.HitThroughCount, arrow.VampirePercent), std::tuple(4, 0.75));
    // The chances of the two bolt cards add up to 1.5, but the arrow carries 1, while their damage
    // is summed. The knockback below is alike: chance 1, distance 2 + 1 = 3.
    EXPECT_EQ(std::tuple(arrow.LightingStrikeChance, arrow.LightingStrikeDamagePercent), std::tuple(1, 0.75));
    EXPECT_EQ(std::tuple(arrow.KnockbackChance, arrow.KnockbackDistance), std::tuple(1, 3));
  }

  // Uses scaled game time, as a shot speeds up the clock and unscaled time would give shorter
  // gaps.
  const double release = Engine::Time::Now();
  for (std::size_t volley = 1; volley < 4; ++volley) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Arrows().size() == 3 * (volley + 1); }));
    // The volleys follow each other 0.2 apart, the delay of the second card and not 0.1. The
    // tolerance leaves room for the length of a frame.
    EXPECT_NEAR(Engine::Time::Now() - release, 0.2 * static_cast<double>(volley), 0.04);
  }
  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// With multi_1 there are three volleys of one arrow. Clear comes right after the first, so only
// that arrow may be left a second later, and the time scale must be back at 1 even though the shot
// never ended by itself.
TEST(ArrowBuffs, ClearingALevelInMidShotDropsTheWaitingVolleysAndRestoresTime) {
  auto game = RunWith({"multi_1"});
  game.Shoot({60, 1});
  EXPECT_GT(Engine::Time::Scale(), 1);

  game.Services().Shooting.Clear();
  game.Wait(1);
  EXPECT_EQ(Engine::Time::Scale(), 1);
  EXPECT_EQ(Engine::Scenes::FindAll<ArrowView>().size(), 1);
}

}  // namespace
}  // namespace Testing
