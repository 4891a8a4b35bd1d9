/*
 * Spawns waves in a battle run and deals hits to them, then compares health, floating texts,
 * sounds, events and rewards with numbers worked out by hand. Most hits go straight to an enemy,
 * which leaves out aiming and flight; a few come from a real arrow, where the order of arrow,
 * explosion and announcement matters. Where sums are checked the wave is made of dummies: 100
 * health each, no defence for the goblin and 15 for the orc. Each start builds a new game, so
 * listeners must be added after it.
 */
#include "core/enemies/enemy_test.h"

namespace Testing {
namespace {

using Core::GameLoop::RewardType;
using testing::ElementsAre;

using EnemySpawning = EnemyTest;

TEST_F(EnemySpawning, AWaveStandsOnTheGroundWithItsPanelsOverItsHeads) {
  Start({{"goblin", 12}, {"ogre", 30, 1, true}, {"bones", 30}});

  for (int index = 0; index < 3; ++index) {
    EXPECT_NEAR(View(index).Body().Position().y, 0, 0.03f);
    EXPECT_EQ(View(index).SkeletonAnimation->SortingOrder, 101 + index);
    // The last enemy has the highest order of the three bodies, so a canvas above it is covered by
    // none of them.
    EXPECT_GT(View(index).Owner().GetInChildren<Engine::Canvas>()->SortingOrder,
              View(2).SkeletonAnimation->SortingOrder);
    const float headTop = View(index).EnemyPhysicView->Bones[0]->Collider->Bounds().Max.y;
    EXPECT_NEAR(View(index).CharacterPanel->Owner().Position().y, headTop + 0.8f, 0.6f);
  }
  EXPECT_FLOAT_EQ(X(0), 12);
  EXPECT_FLOAT_EQ(View(1).Body().LocalScale().y, _game->Services().Config.EnemiesConfig->BossScaleMultiplier);

  EXPECT_EQ(System().GetFurthestLiveEnemy(), &View(2)) << "a tie goes to the later one";
  // Enemies 1 and 2 both stand at 30. With the later one dead, the other becomes the furthest.
  Hit({.Damage = 9999}, 2);
  EXPECT_EQ(System().GetFurthestLiveEnemy(), &View(1));
}

TEST_F(EnemySpawning, PanelsInACrowdMakeRoomForEachOtherUntilItThins) {
  Start({{"goblin", 12}, {"orc", 12.5f}, {"goblin", 13}, {"goblin", 20}});
  const auto boxOf = [&](int index, std::string_view part) { return View(index).Owner().Find(part)->WorldRect(); };
  // The stun puts a status over the first bar, so the second panel has to clear the statuses and
  // not just the bar.
  Hit({.StunDuration = 1});
  _game->Wait(1);

  EXPECT_GE(boxOf(1, "Health").Min.y, boxOf(0, "Statuses").Max.y - 0.01f);
  EXPECT_GE(boxOf(2, "Health").Min.y, boxOf(1, "Health").Max.y - 0.01f);
  EXPECT_EQ(View(3).CharacterPanel->Lift(), 0);

  // Removes the two panels that held the third one up; it must sink back to no lift at all.
  for (const int index : {0, 1}) Hit({.Damage = 9999}, index);
  _game->Wait(1);
  EXPECT_EQ(View(2).CharacterPanel->Lift(), 0);
}

TEST_F(EnemySpawning, ALevelPastTheTableUsesItsLastRow) {
  // Asks for level 7 of a table that has one row, and gets that row's 100 health.
  StartWithDummies({{"goblin", 20, 7}});
  EXPECT_EQ(Data().Health, 100);
}

TEST_F(EnemySpawning, MoreThanTheWaveHoldsIsAnError) {
  Start({{"goblin", 12}, {"goblin", 16}});
  EXPECT_EQ(_game->Services().EnemySpawner.MultipleSpawn(5).size(), 2u);
  EXPECT_THAT(_game->Errors(), ElementsAre("Не возможно заспаунть больше противников, чем указано в конфиге волны"));
  // The error was expected. Left in the journal, it would fail the test in TearDown.
  _game->Journal.clear();
}

TEST_F(EnemySpawning, EveryWaveOfTheGameCanBeKilledAtOnceAndNamed) {
  // Builds its own game and leaves the fixture's empty, which TearDown allows for.
  const TestGame game;
  const auto& config = game.Services().Config;
  for (const auto* location : config.GameLoopConfig->LocationConfigs) {
    for (const auto& level : location->LevelConfigsData) {
      // A wave of five needs names for 2, 3, 4 and 5 kills, as any part of it may fall in one
      // series.
      for (int kills = 2; kills <= std::ssize(level.WaveConfigData.EnemyWaveConfigsData); ++kills) {
        EXPECT_TRUE(config.MultiKillCounterConfig->GetDamageTextConfigData(kills)) << kills;
      }
    }
  }
}

class EnemyHits : public EnemyTest {
 protected:
  // Good for the first hit after a start, since sounds are counted from there. A failed assertion
  // here leaves this helper but not the test that called it.
  void ShootAndWaitForHit(Engine::Vec2 target) {
    _game->ShootAt(target);
    ASSERT_TRUE(_game->WaitUntil([&] { return Heard("take_hit") > 0; }, 5));
  }
};

TEST_F(EnemyHits, AHeadshotDealsCriticalDamageAndIsAnnouncedBeforeItsNumber) {
  StartWithDummies({{"goblin", 18}}, {.Damage = 10});
  std::vector<bool> headshots;
  System().OnEnemyTakeHit.Add(&_listener, [&](bool isHead) { headshots.push_back(isHead); });
  // The cast drops the fraction, as the expected damage and its text are whole numbers.
  const int critical = static_cast<int>(10 * _game->Hero().CritDamageMultiplier);

  ShootAndWaitForHit(_game->Enemies()[0].Head);
  _game->Wait(0.4f);

  EXPECT_EQ(Data().Health, 100 - critical);
  EXPECT_THAT(headshots, ElementsAre(true));
  EXPECT_THAT(FloatingTexts(), ElementsAre("Headshot!", std::to_string(critical)));
}

TEST_F(EnemyHits, AHitThatArmourStopsStillSetsItsStatuses) {
  StartWithDummies({{"orc", 20}});
  // 10 damage against 15 defence comes to 0, not to a negative number that would heal. The text
  // keeps the mark of a critical hit, and the stun still applies.
  Hit({.Damage = 10, .StunDuration = 1, .IsCrit = true});

  EXPECT_EQ(Data().Health, 100);
  EXPECT_THAT(FloatingTexts(), ElementsAre("0!"));
  EXPECT_EQ(Heard("stun_apply"), 1);
}

TEST_F(EnemyHits, LifeStealTakesOnlyWhatWasThereAndAtLeastOne) {
  StartWithDummies({{"goblin", 20}, {"orc", 24}});
  std::vector<int> heals;
  _game->Services().PlayerHealer.OnHeal.Add(&_listener, [&](int amount) { heals.push_back(amount); });

  // 80 taken at 0.4 heals 32. The next hit of 30 finds 20 health left and heals 8. The last one is
  // stopped by the orc's armour, yet still heals 1.
  Hit({.Damage = 80, .VampirePercent = 0.4f});
  Hit({.Damage = 30, .VampirePercent = 0.4f});
  Hit({.Damage = 5, .VampirePercent = 0.4f}, 1);

  EXPECT_THAT(heals, ElementsAre(32, 8, 1));
}

TEST_F(EnemyHits, LightningIsASecondHitThatMeetsTheArmourAgainAndCanKill) {
  StartWithDummies({{"orc", 20}, {"goblin", 30}});
  const Core::Characters::HitData bolt{.Damage = 55,
                                       .BurnDuration = 1,
                                       .LightingStrikeChance = 1,
                                       .LightingStrikeDamagePercent = 0.75f,
                                       .KnockbackChance = 1,
                                       .KnockbackDistance = 1};
  // The hit does 55 - 15 = 40. Lightning takes 0.75 of those 40, not of the 55, and meets the
  // armour again: 30 - 15 = 15. Its text is the older of the two.
  Hit(bolt);
  EXPECT_EQ(Data().Health, 100 - 40 - 15);
  EXPECT_THAT(FloatingTexts(), ElementsAre("15", "40"));

  // Of the 45 left the hit takes 40 and the lightning the rest, so the enemy dies inside one hit
  // that also carries a burn and a knockback. The death must count once.
  Hit(bolt);
  EXPECT_EQ(System().EnemiesData().size(), 1u);
  EXPECT_EQ(Heard("enemy_death"), 1);
}

TEST_F(EnemyHits, AnArrowWhoseExplosionKillsDoesNotHitTheCorpse) {
  // The blast alone takes the first goblin's 100 health, so a second text would mean that the
  // arrow struck too. The goblin at 40 is out of the blast and keeps the wave going, so that
  // another turn can come.
  StartWithDummies({{"goblin", 18}, {"goblin", 40}},
                   {.Damage = 100, .Game = {.Patches = {{"configs/players/hero_1", R"({
                     "_isExplosiveHit": true, "_explosionRange": 2})"}}}});
  ShootAndWaitForHit(_game->Enemies()[0].Torso);

  EXPECT_THAT(FloatingTexts(), ElementsAre("100"));
  EXPECT_EQ(Heard("explosion"), 1);
  EXPECT_EQ(Heard("enemy_death"), 1);
  EXPECT_TRUE(_game->WaitForTurn());
}

TEST_F(EnemyHits, TheLastDeathEndsTheWaveOnceWithItsRewardsWritten) {
  StartWithDummies({{"goblin", 20}, {"goblin", 24}});
  auto& run = _game->Data<Core::Storage::GameLoopStorageData>();
  std::vector<int> coinsAtEnd;
  // Reads the coins while the event is raised: 14 is there only if the second reward of 7 was
  // written before it.
  System().OnAllEnemiesDead.Add(&_listener, [&] { coinsAtEnd.push_back(run.GetRewardData(RewardType::Soft).Value); });

  // Each enemy is hit once more after its death, which must add no reward, no burn and no second
  // end of the wave.
  for (const int index : {0, 0, 1, 1}) Hit({.Damage = 100, .BurnDuration = 2}, index);

  EXPECT_THAT(coinsAtEnd, ElementsAre(14));
  EXPECT_EQ(run.GetRewardData(RewardType::Exp).Value, 6);
  EXPECT_EQ(Heard("burn_apply"), 0);
  EXPECT_EQ(System().GetFurthestLiveEnemy(), nullptr);
}

TEST_F(EnemyHits, KnockbackThrowsAnEnemyAboutAsFarAsItSaysAndItLandsUpright) {
  for (const float distance : {2.0f, 3.0f}) {
    StartWithDummies({{"goblin", 20}});
    View().TakeHit({.KnockbackChance = 1, .KnockbackDistance = distance}, {200, 0});
    _game->Wait(2);

    EXPECT_NEAR(X(), 20 + distance, 0.6f);
    EXPECT_NEAR(View().Body().Position().y, 0, 0.03f);
    EXPECT_EQ(View().Body().Rotation(), 0);
    // It must have come to rest, not just be passing the expected place.
    EXPECT_LT(glm::length(View().EnemyPhysicView->Rigidbody->Velocity()), 0.01f);
  }
}

TEST_F(EnemyHits, WithFallingOnAHitPastAMarkTopplesAndTheEnemyStandsUpToWalk) {
  StartWithDummies({{"goblin", 30}}, {.Game = {.Patches = {{"configs/enemies_config", R"({"_isFallActive": true})"}}}});
  const auto tiltAfter = [&](int damage) {
    View().TakeHit({.Damage = damage}, {600, 0});
    _game->Wait(3);
    return std::abs(View().Body().Rotation());
  };

  // The same hit twice: 20 damage leaves it upright, 40 in all topples it.
  EXPECT_LT(tiltAfter(20), 0.1f);
  EXPECT_GT(tiltAfter(20), 45);
  PlayTurn();
  EXPECT_NEAR(View().Body().Rotation(), 0, 0.1f);
  EXPECT_NEAR(View().Body().Position().y, 0, 0.03f);
}

}  // namespace
}  // namespace Testing
