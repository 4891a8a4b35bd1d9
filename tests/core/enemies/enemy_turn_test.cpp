/*
 * Plays the enemies' turn and checks where each enemy stops, what the hero loses and what is left
 * behind when the turn is disturbed. A test builds a wave, changes the enemies' data or adds
 * listeners, and then either plays the turn through or halts inside a chosen animation to kill,
 * hit or clear. A halted turn is handed on to be finished, which fails if it was cancelled and
 * then prepares the enemies for the player's turn. Each start replaces the game, so changes and
 * listeners last until the next one.
 */
#include "core/enemies/enemy_arrow_view.h"
#include "core/enemies/enemy_test.h"
#include "core/players/player_view.h"
#include "engine/audio/audio_source.h"

namespace Testing {
namespace {

using Core::Enemies::EnemyAttackType;
using testing::ElementsAre;
using testing::IsEmpty;

class EnemyTurn : public EnemyTest {
 protected:
  bool IsPlaying(std::string_view animation) const { return View().SkeletonAnimation->AnimationName() == animation; }

  /// Starts the turn, and returns a moment into the first enemy's animation of that name.
  Engine::Task PlayUntil(std::string_view animation) const {
    // The task goes back to the caller, who can finish the turn or see it cancelled.
    const Engine::Task turn = System().EnemyTurnAsync();
    EXPECT_TRUE(_game->WaitUntil([&] { return IsPlaying(animation); }, 10));
    _game->Wait(0.1f);
    return turn;
  }

  // Tells whether steps sound at this moment, by the clip of the sources now playing; the journal
  // of sounds can only tell that they once began.
  bool IsWalkHeard() const {
    const auto& sounds = *_game->Services().Config.SoundsOptionsConfig;
    const Engine::AudioClip steps = sounds.GetSoundOptionsConfigData(Meta::Sounds::SoundKey::EnemyMovement)->Clip();
    return std::ranges::any_of(Engine::Scenes::FindAll<Engine::AudioSource>(),
                               [&](const auto* source) { return source->IsPlaying() && source->Clip == steps; });
  }

  /// The names of the config files of all kinds that shoot, or of all that do not.
  static std::vector<std::string> Kinds(bool ranged) {
    // Configs need a running engine, and no game has been started when this is called. The names
    // are copied out as strings, so they outlive it.
    const Headless engine;
    std::vector<std::string> names;
    for (const auto* kind : Engine::LoadConfig<Core::Enemies::EnemiesConfig>("configs/enemies_config").EnemyConfigs) {
      if (ranged != (kind->EnemyAttackType == EnemyAttackType::Melee)) {
        names.push_back(std::filesystem::path(kind->AssetPath()).stem());
      }
    }
    // An empty list would let the tests that loop over it pass without trying anything.
    EXPECT_THAT(names, testing::Not(IsEmpty()));
    return names;
  }

  /// The share of the first enemy's shots that hit, from all over its range.
  float HitShare(bool madeToMiss) {
    constexpr int Shots = 40;
    constexpr float Nearest = 8;
    const auto& kind = *_game->Services().Config.EnemiesConfig->GetEnemyConfig(View().EnemyType);
    // The longest reach this kind can be given, so that the enemy can shoot from every place tried
    // below.
    Data().AttackDistance = kind.AttackDistance + kind.DeltaAttackDistance;
    Data().MissChance = madeToMiss ? 1 : 0;

    int hits = 0;
    _game->Services().PlayerSpawner.PlayerView()->OnTakeHit.Add(&_listener, [&](const auto&) { ++hits; });
    for (int shot = 0; shot < Shots; ++shot) {
      // Dividing by 39 and not 40 puts the first shot at 8 and the last exactly at full range.
      View().Body().SetPosition(
          {Engine::Lerp(Nearest, Data().AttackDistance, static_cast<float>(shot) / (Shots - 1)), 0});
      // A miss makes the next shot a hit, so without this reset a shooter made to miss would hit
      // every other time.
      Data().MissInRow = 0;
      PlayTurn();
    }
    // The listener writes to a local of this call, and the game lives on: a later call would raise
    // it after that local is gone.
    _game->Services().PlayerSpawner.PlayerView()->OnTakeHit.RemoveAll(&_listener);
    return static_cast<float>(hits) / Shots;
  }
};

TEST_F(EnemyTurn, AnEnemyWalksAsFarAsItMayAndStrikesOnlyWithinReach) {
  StartWithDummies({{"goblin", 30}, {"goblin", 8}, {"goblin", 1.5f}, {"goblin", -3}});
  // The hero stands at 0, and a dummy walks 10 and reaches 2. So 30 stops at 20, 8 stops at 2, 1.5
  // stays where it is and -3 comes round to 2. The two that strike stop once more after stepping
  // back, which makes six stops and two blows.
  std::vector<float> stops;
  System().OnEnemyStopMove.Add(&_listener, [&](Engine::Object& at) { stops.push_back(at.Position().x); });
  const auto& config = *_game->Services().Config.EnemiesConfig;
  const auto stepBackFrom = [&](float x) {
    return testing::AllOf(testing::Ge(x + config.MinAfterMeleeHitDistance),
                          testing::Le(x + config.MaxAfterMeleeHitDistance));
  };
  const auto at = [](float x) { return testing::FloatNear(x, 0.001f); };

  PlayTurn();

  // The one behind him comes round to his front and does not strike in the same turn.
  EXPECT_THAT(stops, ElementsAre(at(20), at(2), stepBackFrom(2), at(1.5f), stepBackFrom(1.5f), at(2)));
  EXPECT_EQ(HeroLoss(), 2 * (30 - _game->Hero().Defense));
  EXPECT_FALSE(IsWalkHeard());
}

TEST_F(EnemyTurn, OneBehindTheHeroComesRoundToHisFrontFacingHimAndStrikesFromItsNextTurn) {
  StartWithDummies({{"goblin", -12}}, {.Damage = 100});
  std::vector<float> stops;
  System().OnEnemyStopMove.Add(&_listener, [&](Engine::Object& at) { stops.push_back(at.Position().x); });
  // The sign of the horizontal scale is the side it faces: positive is right.
  const auto facesRight = [&] { return View().SkeletonAnimation->Owner().LocalScale().x > 0; };
  const auto at = [](float x) { return testing::FloatNear(x, 0.001f); };

  // Too far to reach his front in one walk, it walks its whole way toward it, and stops still facing him.
  Engine::Task turn = PlayUntil("walk");
  EXPECT_TRUE(facesRight());
  Finish(turn);
  EXPECT_TRUE(facesRight());
  EXPECT_THAT(stops, ElementsAre(at(-2)));

  // Still behind him as its turn starts, it comes round to his front and turns to him there, but does not strike.
  turn = PlayUntil("walk");
  EXPECT_TRUE(facesRight());
  Finish(turn);
  EXPECT_FALSE(facesRight());
  EXPECT_THAT(stops, ElementsAre(at(-2), at(2)));
  EXPECT_EQ(HeroLoss(), 0);

  // In front of him, it strikes like any other, and steps back facing him.
  PlayTurn();
  EXPECT_FALSE(facesRight());
  EXPECT_EQ(HeroLoss(), 30 - _game->Hero().Defense);
  ASSERT_EQ(stops.size(), 4u);
  EXPECT_NEAR(stops[2], 2, 0.001f);
  EXPECT_GT(stops[3], 2);
  EXPECT_NEAR(View().Body().Position().y, 0, 0.1f);

  // An enemy that began behind the hero must still be one that can be beaten, or the wave would
  // never end.
  _game->FightWave();
  EXPECT_THAT(System().EnemiesData(), IsEmpty());
  EXPECT_EQ(_game->TopScreen(), "ChooseBuffScreen");
}

TEST_F(EnemyTurn, AWalkStopsAtTheEndOfTheGroundAndNeverClimbs) {
  StartWithDummies({{"goblin", 20}});
  // Far more than the field is long, so it is the wall that ends the walk and not the distance.
  Data().MoveDistance = 300;
  Data().MoveSpeed = 100;
  float highest = 0;
  // Keeps the highest point of every step, as a short climb up the wall would not show in the
  // final position.
  _game->AfterStep = [&] { highest = std::max(highest, View().Body().Position().y); };

  System().SetPlayerPosition({-400, 0});  // far beyond the wall at the field's left end
  PlayTurn();
  _game->Wait(2);

  EXPECT_GT(X(), -110.5f);
  EXPECT_LT(X(), -100);
  EXPECT_NEAR(View().Body().Position().y, 0, 0.1f);
  EXPECT_LT(highest, 0.1f);
  // The hook writes to a local of this test, while the game lives until the fixture is torn down.
  _game->AfterStep = nullptr;
}

TEST_F(EnemyTurn, EveryMeleeKindLandsEveryBlowAtAnySize) {
  std::vector<EnemyRow> rows;
  for (const std::string& name : Kinds(false)) {
    // Each kind comes twice, at its own size and as a boss. The hero's 100,000 health is there to
    // outlast them.
    rows.push_back({name, 6});
    rows.push_back({name, 6, 1, true});
  }
  Start(rows);
  int blows = 0;
  _game->Services().PlayerSpawner.PlayerView()->OnTakeHit.Add(&_listener, [&](const auto&) { ++blows; });

  for (int turn = 0; turn < 3; ++turn) {
    const Engine::Task task = System().EnemyTurnAsync();
    ASSERT_TRUE(_game->WaitUntil([&] { return !task.IsRunning(); }, 300));
    const auto inReach = std::ranges::count_if(_wave, [](const auto& enemy) { return enemy.Data->IsInAttackRange; });
    // The exchange also sets the count back to 0 for the next turn.
    EXPECT_EQ(std::exchange(blows, 0), inReach);
    EXPECT_EQ(inReach, std::ssize(rows)) << "a step back must not cost a turn";
  }
}

TEST_F(EnemyTurn, AimedShotsHitAndThoseMadeToMissDoNot) {
  for (const std::string& name : Kinds(true)) {
    Start({{name, 10}});
    // Of 40 shots at least 36 must hit, and below at most 4.
    EXPECT_GE(HitShare(false), 0.9f) << name;
    EXPECT_LE(HitShare(true), 0.1f) << name;
    // Looked at in each round, because the next start throws this game and its journal away.
    EXPECT_THAT(_game->Errors(), IsEmpty());
  }
}

TEST_F(EnemyTurn, TwoMissesNeverFollowEachOther) {
  Start({{"bones", 12}});
  // With a chance of 1 every free shot misses, so the hits in between can come only from the rule
  // against two misses in a row.
  Data().MissChance = 1;
  std::vector<bool> hits;
  for (int turn = 0; turn < 4; ++turn) {
    const int lossBefore = HeroLoss();
    PlayTurn();
    hits.push_back(HeroLoss() > lossBefore);
  }
  EXPECT_THAT(hits, ElementsAre(false, true, false, true));
}

TEST_F(EnemyTurn, AShotThatCannotReachIsLoggedAndTheTurnGoesOn) {
  // Too weak a shot to cover the 12 to the hero. It must end in an error and a finished turn, not
  // in a wait for an arrow that never flies.
  Start({{"bones", 12}}, {.Game = {.Patches = {{"configs/enemies_config", R"({"_shootPower": 5})"}}}});
  PlayTurn();
  EXPECT_THAT(_game->Errors(),
              ElementsAre("Противнику bones не удаётся выстрелить с текущего расстояния с текущей силой выстрела"));
  EXPECT_EQ(Heard("shoot"), 0);
  _game->Journal.clear();
}

TEST_F(EnemyTurn, TheRestStandStillOnceTheHeroIsDead) {
  // The first goblin's blow kills the hero. The second must not walk, but the end of the turn must
  // still be raised, once.
  StartWithDummies({{"goblin", 8}, {"goblin", 30}}, {.Health = 1});
  int ends = 0;
  System().OnAllEnemiesEndTurn.Add(&_listener, [&] { ++ends; });
  PlayTurn();

  EXPECT_FLOAT_EQ(X(1), 30);
  EXPECT_EQ(ends, 1);
}

TEST_F(EnemyTurn, AnEnemyKilledInItsStepDoesNoMoreAndTheNextGoesOn) {
  const std::pair<std::string, std::string> cases[] = {
      {"goblin", "idle"}, {"goblin", "walk"}, {"goblin", "attack_melee"}, {"bones", "attack_bow"}};
  for (const auto& [name, animation] : cases) {
    SCOPED_TRACE(animation);
    StartWithDummies({{name, 11}, {"goblin", 25}, {"goblin", 30}});
    const Engine::Task turn = PlayUntil(animation);
    // The place at which it was killed: a walk that ran on after the death would carry it further.
    const float x = X();
    Hit({.Damage = 9999}, 0);
    Hit({.Damage = 9999}, 1);
    Finish(turn);

    EXPECT_NEAR(X(0), x, 0.05f);
    EXPECT_TRUE(IsPlaying("death"));
    EXPECT_EQ(View().SkeletonAnimation->TimeScale, 1);
    // The second died before its own step and stays at 25, while the third still walks its 10 from
    // 30.
    EXPECT_NEAR(X(1), 25, 0.05f);
    EXPECT_NEAR(X(2), 20, 0.05f);
    EXPECT_EQ(HeroLoss(), 0);
    EXPECT_FALSE(IsWalkHeard());
    EXPECT_THAT(_game->Errors(), IsEmpty());
  }
}

TEST_F(EnemyTurn, AThrownEnemyLandsBeforeItWalksAndBeforeThePlayerAims) {
  StartWithDummies({{"goblin", 30}, {"goblin", 40}});
  const auto throwUp = [&](int index) { View(index).TakeHit({}, {0, 1200}); };
  // Starts at a height that fails the check, so the test cannot pass if no walk ever begins.
  float heightAtWalk = -1;
  System().OnEnemyStartMove.Add(&_listener, [&](auto&) { heightAtWalk = View().Body().Position().y; });
  System().OnEnemyGetTurn.Add(&_listener, [&](Engine::Object& at) {
    if (&at == View(1).CameraTargetPoint) throwUp(0);  // as by a late trap, when its own step is over
  });

  // The stun keeps the second enemy from walking, so the height noted is that of the first, and
  // its short step leaves the thrown one little time to land.
  Hit({.StunDuration = 1}, 1);
  throwUp(0);
  PlayTurn();

  EXPECT_NEAR(heightAtWalk, 0, 0.1f);
  EXPECT_NEAR(View().Body().Position().y, 0, 0.1f);
}

TEST_F(EnemyTurn, AStunnedOrFrozenBossStaysPutAndThenComesOn) {
  const Core::Characters::HitData holds[] = {{.StunDuration = 1}, {.FreezeDuration = 1, .FreezePercent = 0.6f}};
  for (const auto& hold : holds) {
    StartWithDummies({{"goblin", 9, 1, true}});
    // Held twice for 1, the boss still loses a single turn: the second hold does not add to the
    // first.
    Hit(hold);
    Hit(hold);
    for (const bool isHeld : {true, false}) {
      _game->Shoot({-45, 0.3f});
      ASSERT_TRUE(_game->WaitForTurn(15));
      EXPECT_EQ(std::abs(X() - 9) < 0.05f, isHeld);
      EXPECT_EQ(HeroLoss() == 0, isHeld);
    }
  }
}

TEST_F(EnemyTurn, AnArrowStillInTheAirCanEndTheWaveInTheEnemiesTurn) {
  StartWithDummies({{"goblin", 20}}, {.Damage = 100});
  // One unit at a speed of 0.2 takes about five seconds, so the enemy is still walking when the
  // high arrow comes down.
  Data().MoveDistance = 1;
  Data().MoveSpeed = 0.2f;
  _game->ShootAt(_game->Enemies()[0].Torso, Arc::High, 0.7f);
  _game->Services().Shooting.OnTurnEnded.Raise();  // as when the first arrow of a volley has come down early
  ASSERT_TRUE(_game->WaitUntil([&] { return IsWalkHeard(); }, 2));

  // False is the right answer here: the wave is over, so a choice of buffs comes up and not
  // another turn.
  EXPECT_FALSE(_game->WaitForTurn(15));
  EXPECT_EQ(_game->TopScreen(), "ChooseBuffScreen");
  EXPECT_FALSE(IsWalkHeard());
}

TEST_F(EnemyTurn, ABlastAroundAnArrowInFlightDoesNotReachItsArcher) {
  Start({{"bones", 15}});
  Engine::Ref<Core::Enemies::EnemyArrowView> arrow;
  System().OnEnemyShoot.Add(&_listener, [&](auto& shot) { arrow = &shot; });
  System().EnemyTurnAsync();
  // With the archer more than 4 away, a radius of 1 around the arrow must find nothing, not even
  // the arrow.
  ASSERT_TRUE(_game->WaitUntil([&] { return arrow && arrow->Owner().Position().x < X() - 4; }));
  ASSERT_TRUE(arrow->Fling);

  EXPECT_THAT(Core::Shooting::FindHittables(arrow->Owner().Position(), 1), IsEmpty());
}

TEST_F(EnemyTurn, AFlinchInMidBlowSpoilsItWithoutDoublingTheNext) {
  StartWithDummies({{"goblin", 8}});
  const Engine::Task turn = PlayUntil("attack_melee");
  Hit({.Damage = 1});
  Finish(turn);
  EXPECT_EQ(HeroLoss(), 0);

  // A single blow's loss. Had the spoiled blow left anything pending, it would land here as well.
  PlayTurn();
  EXPECT_EQ(HeroLoss(), 30 - _game->Hero().Defense);
}

TEST_F(EnemyTurn, ClearingInMidWalkLeavesNothingBehind) {
  StartWithDummies({{"goblin", 30}, {"goblin", 20}, {"goblin", 24}});
  const Engine::Task turn = PlayUntil("walk");
  // Two kills at once leave texts still to come, which the clear must take along with the enemies.
  for (const int index : {1, 2}) Hit({.Damage = 100, .BoneType = Core::Characters::CharacterBoneType::Head}, index);
  _game->Step();
  ASSERT_TRUE(IsWalkHeard());

  System().Clear();

  EXPECT_TRUE(turn.IsCancelled());
  EXPECT_FALSE(IsWalkHeard());
  // The views are looked for after one more step, while the cancelled turn and the silence are
  // checked at once.
  _game->Step();
  EXPECT_THAT(Engine::Scenes::FindAll<Core::Enemies::EnemyView>(), IsEmpty());
  EXPECT_FALSE(_game->WaitUntil([] { return !FloatingTexts().empty(); }, 2));
}

TEST_F(EnemyTurn, ClearingTakesAnArrowOutOfTheAir) {
  Start({{"bones", 15}});
  // Without a miss the arrow would wound the hero, so no loss after two seconds shows that it is
  // really gone.
  Data().MissChance = 0;
  Engine::Ref<Core::Enemies::EnemyArrowView> arrow;
  System().OnEnemyShoot.Add(&_listener, [&](auto& shot) { arrow = &shot; });
  System().EnemyTurnAsync();
  ASSERT_TRUE(_game->WaitUntil([&] { return arrow.Get() != nullptr; }));

  System().Clear();
  _game->Wait(2);

  EXPECT_FALSE(arrow);
  EXPECT_EQ(HeroLoss(), 0);
}

}  // namespace
}  // namespace Testing
