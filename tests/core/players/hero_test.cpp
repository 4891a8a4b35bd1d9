/*
 * Checks the hero's numbers from the start of a run to his death: level and upgrades, buffs that
 * act once, defense, healing, and the sounds and captions of a hit. The configs are patched with
 * the small level table below, so the expected values can be worked out by hand. Hits go in
 * through the player's view and healing through PlayerHealer, and the outcome is read from
 * game.Hero() and from the text on screen.
 */
#include <gmock/gmock.h>

#include "core/characters/hit_data.h"
#include "core/players/player_view.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Players::PlayerType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Level 1 comes first, then level 2. Tests that set no level for the hero get the first row.
const std::string Levels = R"({"_playerLevelConfigsData": [
  {"_damage": 10, "_health": 100, "_defense": 12}, {"_damage": 15, "_health": 120, "_defense": 4}]})";

void Hit(BattleGame& game, const Core::Characters::HitData& hit) {
  game.Services().PlayerSpawner.PlayerView()->TakeHit(hit);
}

// Level 2 gives 120 health, 15 damage and 4 defense. The three upgrades bought are the first three
// in the list, so health becomes 120 + 30 = 150, damage 15 + 5 = 20 and crit chance 0.25. The
// fourth is not bought, and defense stays 4.
TEST(Hero, StartsWithHisLevelAndTheUpgradesBought) {
  auto game = BattleGame::InRun(
      {.Game = {.Progress = {{.CurrentPlayerType = PlayerType::Hero_1, .PlayerUpgradeBoughtCount = 3}},
                .Heroes = {{.PlayerStoragesData = {{PlayerType::Hero_1, 2, 0, true}}}},
                .Patches = {{"configs/players/hero_1", Levels}, {"configs/upgrades_config", R"({"_upgradeConfigs": [
          {"type": "UpgradeIntConfig", "_upgradeType": "Health", "_value": 30},
          {"type": "UpgradeIntConfig", "_upgradeType": "Attack", "_value": 5},
          {"type": "UpgradeFloatConfig", "_upgradeType": "CritChance", "_value": 0.25},
          {"type": "UpgradeIntConfig", "_upgradeType": "Defense", "_value": 9}]})"}}}});

  const auto& hero = game.Hero();
  EXPECT_EQ(std::tuple(hero.Health, hero.MaxHealth, hero.Damage, hero.Defense, hero.CritChance),
            std::tuple(150, 150, 20, 4, 0.25));
  EXPECT_TRUE(game.Shows("150/150"));
}

TEST(Hero, BuffsThatActOnceAreTakenOfHisStartValuesNewestFirst) {
  auto game =
      BattleGame::InRun({.Buffs = {"quick_draw", "herb_tonic", "keen_tips", "keen_tips", "chain_mail", "heart_of_oak"},
                         .Health = 50,
                         .MaxHealth = 120,
                         .Game = {.Patches = {{"configs/players/hero_1", Levels},
                                              {"configs/buffs/herb_tonic", R"({"_healPercent": 0.25})"},
                                              {"configs/buffs/keen_tips", R"({"_increasePercent": 0.25})"},
                                              {"configs/buffs/chain_mail", R"({"_increasePercent": 0.5})"},
                                              {"configs/buffs/heart_of_oak", R"({"_increasePercent": 0.2})"}}}});

  const auto& hero = game.Hero();
  // The newest buff, heart_of_oak, adds 20% of the level's 100 to 120, which makes 140, and health
  // keeps its share: 50 * 140 / 120 is 58. Then herb_tonic heals a quarter of 140, which is 35.
  // Each keen_tips adds a quarter of the starting 10, cut to 2, so damage is 14 and not more from
  // compounding. Defense is 12 + 6 = 18.
  EXPECT_EQ(std::tuple(hero.MaxHealth, hero.Health, hero.Damage, hero.Defense), std::tuple(140, 58 + 35, 14, 18));
  // Only quick_draw is left in the list, as the others were used up when they took effect.
  EXPECT_THAT(game.Buffs(), testing::ElementsAre("MultiShot"));
}

TEST(Hero, DefenseSoftensAHitAndHealingStopsAtFullHealth) {
  auto game = BattleGame::InRun({.Game = {.Patches = {{"configs/players/hero_1", Levels}}}});
  // A hit of 10 against a defense of 12 does nothing. It must not turn into healing either.
  Hit(game, {.Damage = 10});
  EXPECT_EQ(game.Hero().Health, 100);

  // 22 - 12 leaves 10. The head brings only the caption here, with no extra damage.
  Hit(game, {.Damage = 22, .BoneType = Core::Characters::CharacterBoneType::Head});
  game.Step();
  EXPECT_EQ(game.Hero().Health, 90);
  EXPECT_TRUE(game.Shows("Headshot!"));

  // Only 10 health is missing, yet the caption shows the full 57.
  game.Services().PlayerHealer.Heal(57);
  game.Step();
  EXPECT_EQ(game.Hero().Health, 100);
  EXPECT_TRUE(game.Shows("57"));
}

// The enemy's chance to miss is set to 0 and the hero has health to spare, so his turn is sure to
// come again after being hit.
TEST(Hero, AnArrowInHimSoundsLikeAHitAndNotLikeAMiss) {
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"bones", 12}}}},
                                 .Health = 9999,
                                 .Game = {.Patches = {{"configs/enemies/bones", R"({"_missChance": 0})"}}}});
  game.Shoot({-45, 1});
  ASSERT_TRUE(game.WaitUntil([&] { return game.Arrows().empty(); }));
  // Drops the sounds of the hero's own arrow, so that the ones heard below belong to the enemy's
  // turn.
  game.Journal.clear();
  ASSERT_TRUE(game.WaitForTurn());

  ASSERT_LT(game.Hero().Health, 9999);
  const std::vector<std::string> heard = game.Reported(Engine::JournalKind::Sound);
  EXPECT_THAT(heard, Contains(HasSubstr("arrow_hit_body")));
  EXPECT_THAT(heard, Not(Contains(HasSubstr("arrow_hit_ground"))));
}

TEST(Hero, OnceDeadNoTapOrHealOrHitMovesHim) {
  auto game = BattleGame::InRun({.Health = 5, .Game = {.Patches = {{"configs/players/hero_1", Levels}}}});
  Hit(game, {.Damage = 20});
  Hit(game, {.Damage = 20});
  game.Services().PlayerHealer.Heal(50);
  game.Tap({700, 1500});

  // The first hit takes 20 - 12 = 8 from 5 health, leaving -3. The second hit and the heal must
  // not move it, and the health bar shows 0 rather than a negative number.
  EXPECT_EQ(game.Hero().Health, -3);
  EXPECT_TRUE(game.Shows("0/5"));
  EXPECT_EQ(game.Services().PlayerSpawner.PlayerView()->SkeletonAnimation->AnimationName(), "death");
  EXPECT_FALSE(game.CanShoot());
}

}  // namespace
}  // namespace Testing
