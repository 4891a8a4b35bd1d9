/*
 * Plays whole turns of a battle and checks what traps do in them: what sets them off, whom they
 * hurt, how they end and whether the turn then goes on. A test describes its waves in a fixture,
 * RunOf fixes the goblins' strength and starts the run, and MiddleOf gives a point of a trap to
 * shoot at. Witness counts only what happens after it is made, so it has to come before the shot.
 * HarmfulTrap runs the same two checks over a table of traps.
 */
#include <gmock/gmock.h>
#include <set>

#include "core/characters/hit_data.h"
#include "core/enemies/enemy_view.h"
#include "core/traps/physic_trap_view.h"
#include "core/traps/traps_set_view.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "support/battle_game.h"

namespace Core::Traps {
namespace {

using Engine::Vec2;
using Testing::BattleGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A run whose goblins no balancing changes: at level 1 any trap kills them, and at level 2 none does.
BattleGame RunOf(Testing::RunFixture fixture) {
  // The fixture is a copy and only this entry is set, so the other patches a test brings stay in
  // force. A goblin walks 6 units a turn, and the distances in the tests below rest on that.
  fixture.Game.Patches["configs/enemies/goblin"] = R"({"_moveDistance": 6, "_moveSpeed": 6,
    "_enemyLevelConfigsData": [{"_health": 1}, {"_health": 100000}]})";
  return BattleGame::InRun(fixture);
}

Testing::EnemyRow Weakling(float x) { return {"goblin", x, 1}; }
Testing::EnemyRow Dummy(float x) { return {"goblin", x, 2}; }

BaseTrapView& TrapAt(BattleGame& game, std::size_t index) { return *game.Services().Traps.Traps().at(index); }

/// The middle of the named part of a trap, or of the trap's first part that can be hit.
Vec2 MiddleOf(BaseTrapView& trap, std::string_view part = {}) {
  const Engine::Object& object = part.empty() ? trap.Owner() : *trap.Owner().Find(part);
  return object.GetInChildren<Engine::Collider>()->Bounds().Center();
}

/// Counts what the trap system tells the rest of the game, and the hits that the enemies take from anything but arrows.
class Witness : public Engine::Tracked {
 public:
  // Watches only the enemies present now, so make it after the wave has been placed; the hits of a
  // later wave go uncounted.
  explicit Witness(BattleGame& game) {
    ITrapSystem& traps = game.Services().Traps;
    traps.OnExplosion.Add(this, [this] { ++Explosions; });
    traps.OnAllPhysicTrapsEnded.Add(this, [this] { Moving = nullptr; });
    traps.OnPhysicTrapActivate.Add(this, [this](PhysicTrapView& trap) {
      Moving = &trap;
      ++Moves;
    });
    for (const auto& enemy : game.Services().Enemies.EnemiesData()) {
      enemy.View->OnTakeHit.Add(this, [this](Enemies::EnemyView&, const Characters::HitData& hit, Vec2) {
        if (hit.BoneType == Characters::CharacterBoneType::None) Hits.push_back(hit.Damage);
      });
    }
  }

  int Explosions = 0, Moves = 0;
  Engine::Ref<PhysicTrapView> Moving;
  std::vector<int> Hits;
};

struct Case {
  std::string Trap, Part;
  float EnemyGap;
  bool Moves;
};

// The printed text becomes the end of the test's name, where googletest takes only letters, digits
// and underscores, and no duplicates. The part tells the two rows of spiky_sphere apart.
void PrintTo(const Case& row, std::ostream* out) { *out << row.Trap << row.Part; }

class HarmfulTrap : public testing::TestWithParam<Case> {
 protected:
  static constexpr float TrapX = 16;

  /// Plays the turn out, and expects that the trap has struck the enemy once, in view.
  void ExpectItsWork(BattleGame& game, Witness& witness) {
    const int damage = TrapAt(game, 0).Damage();
    float furthestFromView = 0;
    int framesMoving = 0;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          // The first 20 frames of movement are left out, which gives the camera time to come over
          // to the trap. From then on the trap has to stay within 4 units of the middle of the
          // view, measured along x.
          if (witness.Moving && ++framesMoving > 20) {
            const Vec2 view = game.Services().MainCamera.Camera()->Owner().Position();
            furthestFromView = std::max(furthestFromView, std::abs(view.x - witness.Moving->Owner().Position().x));
          }
          return game.CanShoot();
        },
        12));

    EXPECT_THAT(witness.Hits, ElementsAre(damage));
    EXPECT_EQ(witness.Moves, GetParam().Moves ? 1 : 0);
    EXPECT_LT(furthestFromView, 4);
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
};

TEST_P(HarmfulTrap, SetOffByAnArrowHurtsAnEnemyOnceAndLetsTheTurnGoOn) {
  for (const bool pierces : {false, true}) {
    auto game =
        RunOf({.Waves = {{.Enemies = {Dummy(TrapX + GetParam().EnemyGap)}, .Traps = {{GetParam().Trap, TrapX}}}},
               .Buffs = pierces ? std::vector<std::string>{"skewer"} : std::vector<std::string>{}});
    Witness witness(game);
    game.ShootAt(MiddleOf(TrapAt(game, 0), GetParam().Part), Testing::Arc::Low, 0.65f);
    ExpectItsWork(game, witness);
  }
}

TEST_P(HarmfulTrap, SetOffByAnExplosionHurtsAnEnemyOnceAndLetsTheTurnGoOn) {
  auto game = RunOf({.Waves = {{.Enemies = {Dummy(TrapX + GetParam().EnemyGap)}, .Traps = {{GetParam().Trap, TrapX}}}},
                     .Buffs = {"powder_keg"},
                     .Game = {.Patches = {{"configs/buffs/powder_keg", R"({"_range": 2.7})"}}}});
  Witness witness(game);
  // The arrow bursts on a rock that floats just short of the trap.
  const Vec2 rock = MiddleOf(TrapAt(game, 0), GetParam().Part) - Vec2(1.7f, 0);
  // The near side of the rock is 1.7 + 0.15 = 1.85 from the part, inside the blast's range of 2.7,
  // while the closest enemy in the table stands 3.5 beyond the trap, out of that range. The one
  // hit must therefore come from the trap.
  game.Make(R"({"layer": "Ground", "components": {"CircleCollider": {"radius": 0.15}}})")->SetPosition(rock);
  game.ShootAt(rock);
  ExpectItsWork(game, witness);
}

INSTANTIATE_TEST_SUITE_P(Traps, HarmfulTrap,
                         testing::Values(Case{"barrel", "", 4, false}, Case{"statue", "", 3.5f, true},
                                         Case{"balloon", "Balloon", 3.5f, true}, Case{"boar", "Bars", 12, true},
                                         Case{"spiky_sphere", "Rope", 7, true},
                                         Case{"spiky_sphere", "Sphere", 7, true}),
                         testing::PrintToStringParamName());

TEST(Traps, AChestPaysItsRowAndTheUpgradesWhetherItIsShotOrBlownOpen) {
  Storage::MetaStorageData progress;
  progress.PlayerUpgradeBoughtCount = 40;
  auto game = RunOf(
      {.Waves = {{.Enemies = {Dummy(40)}, .Traps = {{"coin_chest", 9, 2}, {"coin_chest", 19, 2}, {"barrel", 16}}}},
       .Game = {.Progress = progress}});
  const auto& config = game.Services().Config;
  const int bonus = config.UpgradesConfig->GetBoughtTypedUpgradeIntValue(40, Meta::Upgrades::UpgradeType::TrapDamage);
  const int payout =
      config.TrapsConfig->GetTrapConfig(TrapType::Trap_Coin_Chest)->TrapLevelConfigsData[1].Damage + bonus;
  ASSERT_GT(bonus, 0);

  int expected = game.Services().CoreGameCurrency.GetAmount();
  // First the chest at 9 is shot, then the barrel at 16, whose blast opens the chest at 19. The
  // barrel is still at index 2 by then, as an opened chest keeps its place in this list.
  for (const std::size_t target : {0, 2}) {
    game.ShootAt(MiddleOf(TrapAt(game, target)));
    ASSERT_TRUE(game.WaitForTurn());
    game.Wait(2);
    EXPECT_EQ(game.Services().CoreGameCurrency.GetAmount(), expected += payout);
  }
  EXPECT_THAT(game.Traps(), IsEmpty());
}

TEST(Traps, AFullPowerArrowCutsTheRopeWhereItCrossesAndFliesOn) {
  for (const int fps : {30, 120}) {
    for (const float height : {6.6f, 7.3f, 7.9f, 8.5f}) {
      auto game = RunOf({.Waves = {{.Enemies = {Dummy(60)}, .Traps = {{"spiky_sphere", 12}}}}, .Game = {.Fps = fps}});
      // At three times the speed, a frame at 30 fps covers 0.1 s of the flight, against 0.025 s at
      // 120 fps. The arrow then makes long jumps past a thin rope, and the cut must not depend on
      // where a frame ends.
      game.Services().Shooting.SetDefaultTimeScale(3);
      Witness witness(game);

      game.ShootAt({12, height});

      ASSERT_TRUE(game.WaitUntil([&] { return witness.Moves == 1; }, 2)) << fps << " " << height;
      EXPECT_EQ(game.Arrows().size(), 1u);
      const auto& stump = TrapAt(game, 0).Owner().Find("Rope")->Get<Engine::LineRenderer>()->Points;
      // A rope with no points left counts as cut at 8.8, which can pass only for the shot at 8.5:
      // the next one down, 7.9, is 0.9 away.
      EXPECT_NEAR(stump.empty() ? 8.8f : stump.front().y, height, 0.75f);
    }
  }
}

TEST(Traps, AChainOfBarrelsAndBasketsExplodesEachOnce) {
  // Along the ground the traps are at most 7 apart, and the enemy at 17 is at most 4 from each.
  // Each trap is thus reached by several blasts, yet may explode and hurt only once: 4 explosions,
  // 4 hits.
  const std::string wide = R"({"_range": 9, "_explodePhysicForce": 0})";
  auto game = RunOf(
      {.Waves = {{.Enemies = {Dummy(17)}, .Traps = {{"barrel", 13}, {"balloon", 15}, {"barrel", 20}, {"balloon", 19}}}},
       .Game = {.Patches = {{"configs/traps/barrel", wide}, {"configs/traps/balloon", wide}}}});
  Witness witness(game);

  game.ShootAt(MiddleOf(TrapAt(game, 0)));

  ASSERT_TRUE(game.WaitForTurn(12));
  EXPECT_EQ(witness.Explosions, 4);
  EXPECT_EQ(witness.Hits.size(), 4u);
}

TEST(Traps, AShotBasketExplodesWhereItHangsAndItsBalloonFliesAway) {
  auto game = RunOf({.Waves = {{.Enemies = {Dummy(40)}, .Traps = {{"balloon", 14}}}}});
  Witness witness(game);
  const Engine::Ref<Engine::Object> balloon = TrapAt(game, 0).Owner().Find("Balloon");
  const Engine::Ref<Engine::Object> basket = TrapAt(game, 0).Owner().Find("Basket");

  game.ShootAt(basket->Position());

  ASSERT_TRUE(game.WaitUntil([&] { return witness.Explosions > 0; }, 2));
  // Read at the moment of the explosion: this high, the basket is still in the air and has not
  // gone off on landing.
  EXPECT_GT(basket->Position().y, 5);
  ASSERT_TRUE(game.WaitForTurn(12));
  EXPECT_EQ(witness.Explosions, 1);
  EXPECT_FALSE(basket);
  EXPECT_GT(balloon->Position().y, 25);
}

TEST(Traps, AStandingStatueHurtsAPasserByButAFallenOneDoesNot) {
  // At 6 units a turn the first goblin goes from 26 to 20, past the statue at 23, and is hurt. The
  // second goes from 36 to 30 and, once the statue is down, on to 24.
  auto game = RunOf({.Waves = {{.Enemies = {Dummy(26), Dummy(36)}, .Traps = {{"statue", 23}}}}, .Health = 999});
  Witness witness(game);

  game.Shoot({-45});
  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_EQ(witness.Hits.size(), 1u);

  game.ShootAt(MiddleOf(TrapAt(game, 0)) + Vec2(0, 1.5f), Testing::Arc::High);
  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_EQ(witness.Moves, 1);
  EXPECT_LT(game.Enemies()[1].Feet.x, 25);
  EXPECT_EQ(witness.Hits.size(), 1u);
}

TEST(Traps, AStatueLeftFromAnEarlierWaveCanEndTheNextInTheEnemiesTurnOrAsItArrives) {
  // The statue of the first wave stays at 20 for the other three. The goblins from 23 and 24 walk
  // into it and die in their own turn, the one placed at 20 dies as it arrives, and the last, at
  // 23, has the statue shot down on it.
  auto game = RunOf({.Waves = {{.Enemies = {Weakling(10)}, .Traps = {{"statue", 20}}},
                               {.Enemies = {Weakling(23), Weakling(24)}},
                               {.Enemies = {Weakling(20)}},
                               {.Enemies = {Dummy(23)}}}});
  const auto leaveShop = [&] {
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "ChooseBuffScreen"; }, 20));
    game.Wait(1);
    game.TapButton("CloseButton");
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameScreen"; }, 2));
  };
  game.FightWave();
  leaveShop();

  ASSERT_TRUE(game.WaitForTurn(20));
  game.Shoot({-45});
  leaveShop();
  leaveShop();  // the third wave has come down on the statue itself

  ASSERT_TRUE(game.WaitForTurn(20));
  Witness witness(game);
  game.ShootAt(MiddleOf(TrapAt(game, 0)));
  ASSERT_TRUE(game.WaitForTurn(20));
  EXPECT_EQ(witness.Moves, 1);
  EXPECT_EQ(witness.Hits.size(), 1u);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Traps, ABoarLetOutInTheEnemiesTurnKillsThemAllAndTheRunIsWon) {
  auto game = RunOf({.Waves = {{.Enemies = {Weakling(18.5f), Weakling(24), Weakling(45)}, .Traps = {{"boar", 12}}}}});
  game.Shoot({-45});
  // The goblins walk one after another: by the time the second has passed 23, the first has
  // finished its 6 units, from 18.5 to 12.5. The boar is thus let out in the middle of the
  // enemies' turn.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Enemies()[1].Feet.x < 23; }, 10));
  ASSERT_NEAR(game.Enemies()[0].Feet.x, 12.5f, 0.1f) << "the first already touches the boar";

  PartsOf(TrapAt(game, 0)).back()->TakeHit({}, {});

  ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameEndScreen"; }, 15));
  EXPECT_THAT(game.Enemies(), IsEmpty());
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Traps, OnEveryKindOfGroundEachMovingTrapEndsByItselfAndAStatueGoesOver) {
  for (const float slope : {-0.35f, 0.35f}) {
    // Flat up to x = 8, then up or down by 52 * 0.35 = 18.2 until x = 60, so all five traps stand
    // on the slope. The doubled braces are fmt's way to write single ones.
    const std::string hill = fmt::format(
        R"({{"children": {{"Ground": {{"components": {{"ChainCollider": {{"points":
            [[-110, 0], [8, 0], [60, {0}], [150, {0}]]}}}}}}}}}})",
        52 * slope);
    auto game = RunOf(
        {.Waves = {{.Enemies = {Dummy(100)},
                    .Traps = {{"statue", 14}, {"statue", 30}, {"spiky_sphere", 20}, {"balloon", 45}, {"boar", 10}}}},
         .Game = {.Patches = {{"templates/terrains/base", hill}}}});
    Witness witness(game);

    for (std::size_t index = 0; index < 5; ++index) {
      // The second statue is pushed left and the first right, so on each hill one falls uphill and
      // one downhill. The activation is raised inside TakeHit, which is why Moving is set with no
      // frame in between.
      PartsOf(TrapAt(game, index)).back()->TakeHit({}, {index == 1 ? -1 : 1, 0});
      ASSERT_TRUE(witness.Moving);
      EXPECT_TRUE(game.WaitUntil([&] { return !witness.Moving; }, 6)) << slope << " " << index;
    }
    const Vec2 cageFloor = TrapAt(game, 4).Owner().Find("Cage")->Right();
    EXPECT_NEAR(cageFloor.y / cageFloor.x, slope, 0.01f);
    EXPECT_GT(TrapAt(game, 0).Owner().Up().x, 0.8f) << slope;
    EXPECT_LT(TrapAt(game, 1).Owner().Up().x, -0.8f) << slope;
  }
}

TEST(Traps, ATrapThatLeavesTheFieldOrWhoseSetAloneWasHitDoesNotHoldTheTurn) {
  auto game = RunOf(
      {.Waves = {{.Enemies = {Dummy(30)},
                  .Traps = {{"spiky_sphere", 149}, {"boar", 140}, {"statue", 200}, {"balloon", 200}, {"boar", 20}}}}});
  // These four are hit on their parts and may be moving before the shot is made; the last boar is
  // hit as a whole, not on a part.
  for (std::size_t index = 0; index < 4; ++index) PartsOf(TrapAt(game, index)).back()->TakeHit({}, {1, 0});
  TrapAt(game, 4).TakeHit({}, {1, 0});

  game.Shoot({-45});

  EXPECT_TRUE(game.WaitForTurn(20));
}

TEST(Traps, ExtraTrapsComeOnceBetweenTheHeroAndTheEnemiesWithALevelOfTheWave) {
  for (const float enemyX : {30.0f, 5.0f}) {
    auto game = RunOf({.Waves = {{.Enemies = {Dummy(enemyX)}, .Traps = {{"coin_chest", 50, 99}}}},
                       .Buffs = {"trappers_kit", "ember_tips", "trappers_kit"},
                       .Game = {.Patches = {{"configs/buffs/trappers_kit", R"({"_count": 2})"}}}});
    const TrapsConfig& config = *game.Services().Config.TrapsConfig;

    ASSERT_EQ(game.Traps().size(), 5u);
    const float farX = enemyX - config.TrapByBuffBorder;
    std::set<float> places;
    for (std::size_t index = 1; index < 5; ++index) {
      const BaseTrapView& trap = TrapAt(game, index);
      EXPECT_GE(trap.Owner().Position().x, std::min(config.TrapByBuffMinX, farX) - 0.01f);
      EXPECT_LE(trap.Owner().Position().x, std::max(config.TrapByBuffMinX, farX) + 0.01f);
      places.insert(trap.Owner().Position().x);
      EXPECT_EQ(trap.Damage(), config.GetTrapConfig(trap.TrapType)->TrapLevelConfigsData.back().Damage);
    }
    EXPECT_EQ(places.size(), 4u) << "the extra traps stand on one another";
    EXPECT_THAT(game.Reported(Engine::JournalKind::Info), testing::Contains(HasSubstr("уровня 99 ловушки")));
    // The kits are used up in placing their traps: only the other buff is left, in play and in the
    // stored data.
    EXPECT_THAT(game.Buffs(), ElementsAre("FireArrow"));
    EXPECT_EQ(game.Data<Storage::GameLoopStorageData>().BoughtBuffs.size(), 1u);
  }
}

TEST(Traps, ClearingWhileTrapsMoveLeavesNothingBehind) {
  auto game = RunOf({.Waves = {{.Enemies = {Dummy(80)}}}});
  game.Wait(3);
  const Engine::LiveCounts before = game.App().Live();
  Witness witness(game);
  std::vector<GameLoop::TrapWaveConfigData> rows;
  for (const TrapConfig* config : game.Services().Config.TrapsConfig->Traps) rows.push_back({config, 1, 15});
  game.Services().TrapSpawner.SetConfigsData(rows);
  game.Services().Traps.SpawnTraps();
  // One hit on the first trap has to set off at least three moving ones within 0.1 s, so that
  // Clear comes in mid-motion.
  TrapAt(game, 0).TakeHit({}, {});
  game.Wait(0.1f);
  ASSERT_GE(witness.Moves, 3);

  game.Services().Traps.Clear();
  game.Wait(5);

  EXPECT_EQ(game.App().Live(), before);
  EXPECT_THAT(witness.Hits, IsEmpty());
  EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Core::Traps
