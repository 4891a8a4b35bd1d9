/*
 * Plays whole turns through BattleGame and checks where arrows fly, what they stick in, when the
 * turn ends and what the screen shows meanwhile. A test usually builds a run with patched configs,
 * draws and releases the bow, follows the arrow in Arrows(), then waits for the next turn. The
 * order of reads matters: the dots are gone after the release, and an arrow leaves Arrows() once
 * it has landed, so both are fetched beforehand. The helpers at the top measure distances and name
 * the bone that was struck.
 */
#include <gmock/gmock.h>

#include "core/characters/character_bone_view.h"
#include "core/enemies/enemy_view.h"
#include "core/game_loop/game_screen.h"
#include "core/players/player_view.h"
#include "core/shooting/arrow_view.h"
#include "core/shooting/trajectory_view.h"
#include "core/terrains/terrain_view.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Engine::Vec2;
using testing::AnyOf;
using testing::IsEmpty;

// Projects the point onto each segment and keeps the nearest result. For the point (1, 1) and the
// segment (0, 0) to (4, 0), the share is 4 / 16 = 0.25, the nearest spot (1, 0) and the distance
// 1. A path of fewer than two points gives 1e9, so a check for closeness fails on it instead of
// passing.
float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
  float least = 1e9f;
  for (std::size_t index = 1; index < path.size(); ++index) {
    const Vec2 from = path[index - 1], along = path[index] - from;
    // Two equal positions in a row make a segment of no length. The floor of 1e-9 then turns 0 / 0
    // into a share of 0, which measures to the segment's start.
    const float share = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
    least = std::min(least, glm::distance(point, from + along * share));
  }
  return least;
}

/// One enemy who stands still and outlasts every shot.
BattleGame AgainstDummy(const EnemyRow& enemy, int fps = 60) {
  // The patch is filed under the enemy's own name, so it stops only the kind that is passed in.
  return BattleGame::InRun(
      {.Waves = {{.Enemies = {enemy}}},
       .Health = 9999,
       .Damage = 1,
       .Game = {.Patches = {{"configs/enemies/" + enemy.Name, R"({"_moveDistance": 0})"}}, .Fps = fps}});
}

/// Shoots at the middle of a hit zone, and names the bone that the arrow sticks in.
std::string_view BoneHit(BattleGame& game, Vec2 EnemyState::*zone) {
  // The zone is a pointer to a member, read from the enemy's state at the moment of the shot, so
  // it follows an enemy who has been moved since the last call.
  game.ShootAt(game.Enemies().at(0).*zone);
  // Taken while the arrow still flies. After the turn the list no longer holds it, but this handle
  // can still be asked for its parents.
  const auto arrow = game.Arrows().at(0);
  EXPECT_TRUE(game.WaitForTurn());
  // An arrow hangs under what it struck, so the bone is found by walking up its parents. A miss,
  // or a hit on something without a bone, comes out as the name of None and fails the comparison
  // readably.
  const auto* bone = arrow->Owner().GetInParents<Core::Characters::CharacterBoneView>();
  return Engine::EnumName(bone ? bone->BoneType : Core::Characters::CharacterBoneType::None);
}

/// Seen from the tower, a belly or a hem may hang in front of the legs, and a mammoth's trunk in front of his chest.
void ExpectEachBoneToBeHit(BattleGame& game, bool hasTrunk = false) {
  EXPECT_EQ(BoneHit(game, &EnemyState::Head), "Head");
  // Without a trunk both choices are "Torso", so the head is accepted only for a mammoth.
  EXPECT_THAT(BoneHit(game, &EnemyState::Torso), AnyOf("Torso", hasTrunk ? "Head" : "Torso"));
  EXPECT_THAT(BoneHit(game, &EnemyState::Legs), AnyOf("Leg", "Torso"));

  // To a level shot both are in the clear, so he is lifted to where the flight is at its highest.
  const auto levelHit = [&](Vec2 EnemyState::*zone) {
    // Moves the whole body so that the zone itself lands 25 across and 6 up from the arrow point.
    // With the body at (28, 0), the zone at (28, 3) and the arrow point at (2, 5), the body goes
    // to (27, 8) and the zone to (27, 11).
    Engine::Object& body = game.Services().Enemies.EnemiesData().at(0).View->Body();
    body.SetPosition(body.Position() - game.Enemies().at(0).*zone + game.ArrowPoint() + Vec2(25, 6));
    game.Step();
    return BoneHit(game, zone);
  };
  EXPECT_EQ(levelHit(&EnemyState::Torso), "Torso");
  EXPECT_EQ(levelHit(&EnemyState::Legs), "Leg");
}

/// Frames a second, and the default time scale.
class ShotAtAnyPace : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  // The fixture's game is built before SetUp runs, so the time scale can be set on it here.
  void SetUp() override { _game.Services().GameLoop.SetDefaultTimeScale(static_cast<float>(std::get<1>(GetParam()))); }

  BattleGame _game = AgainstDummy({"goblin", 28}, std::get<0>(GetParam()));
};

// Three frame rates by three time scales make nine runs of each test. The coarsest, 30 frames at
// scale 3, covers 0.1 seconds of game time in a frame, so the arrow makes its longest jumps there.
INSTANTIATE_TEST_SUITE_P(Shooting, ShotAtAnyPace,
                         testing::Combine(testing::Values(30, 60, 120), testing::Values(1, 2, 3)));

TEST_P(ShotAtAnyPace, FliesThroughEveryDot) {
  for (const Aim aim : {Aim{40, 1}, Aim{65, 0.45f}, Aim{160, 0.7f}}) {
    _game.Draw(aim);
    // Copied before the release, which clears the dots from the screen.
    const std::vector<Vec2> dots = _game.Dots();
    std::vector<Vec2> path{_game.ArrowPoint()};
    _game.Up();
    // Records the position before each step until the flight is over. At a fast pace these
    // positions lie far apart, which is why the dots are compared with the lines between them and
    // not with the positions.
    for (const auto arrow = _game.Arrows().at(0); arrow->Fling; _game.Step()) path.push_back(arrow->Owner().Position());

    for (const Vec2 dot : dots) EXPECT_LT(DistanceToPath(dot, path), 0.05f) << "at " << aim.Angle << " degrees";
    ASSERT_TRUE(_game.WaitForTurn());
    EXPECT_EQ(Engine::Time::Scale(), std::get<1>(GetParam()));
    // The clock already runs at the game's pace, so the hero would otherwise move at its square.
    EXPECT_EQ(_game.Services().PlayerSpawner.PlayerView()->SkeletonAnimation->TimeScale, 1);
  }
}

TEST_P(ShotAtAnyPace, HitsTheBoneThatItIsAimedAt) { ExpectEachBoneToBeHit(_game); }

TEST(Shooting, HitsTheBoneThatItIsAimedAtOnEveryKindOfEnemy) {
  std::vector<std::string> kinds;
  {
    // This game serves only to list the kinds. Its scope closes before the first battle is built,
    // so the names are copied out as strings.
    const TestGame game;
    for (const auto* kind : game.Services().Config.EnemiesConfig->EnemyConfigs) kinds.push_back(kind->SkinName);
  }
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    auto game = AgainstDummy({kind, 28});
    ExpectEachBoneToBeHit(game, kind.starts_with("mammoth"));
  }
}

TEST(Shooting, TheTurnWaitsForWhatTheArrowStuckInButNotForEver) {
  struct Case {
    Vec2 Velocity;
    float Spin, Seconds;
  };
  // With a camera reset time of 1, a still board ends the turn after 1 second. One that keeps
  // rising, or spins at 30, holds it up for 10 seconds more and no longer, hence 11.
  for (const Case& board : {Case{{0, 0}, 0, 1}, Case{{0, 0}, -30, 1}, Case{{0, 0}, 30, 11}, Case{{0, 1}, 0, 11}}) {
    auto game = BattleGame::InRun({.Game = {.Patches = {{"configs/shooting_config", R"({"_cameraResetTime": 1})"}}}});
    // A kinematic body is not slowed by gravity or by the arrow's blow, so the motion given to it
    // below goes on until the turn gives up waiting.
    const auto target = game.Make(R"({"layer": "Ground", "position": [10, 8], "components":
      {"Rigidbody": {"kinematic": true}, "CircleCollider": {"radius": 1}}})");
    bool hasEnded = false;
    game.Services().Shooting.OnTurnEnded.Add(target, [&] { hasEnded = true; });
    game.ShootAt(target->Position());
    ASSERT_TRUE(game.WaitUntil([&] { return game.Arrows().empty(); }));

    // Set in motion only after the arrow has landed, as the shot was aimed at the place where the
    // board stood.
    target->Get<Engine::Rigidbody>()->SetVelocity(board.Velocity);
    target->Get<Engine::Rigidbody>()->SetAngularVelocity(board.Spin);
    const double landing = Engine::Time::Now();
    ASSERT_TRUE(game.WaitUntil([&] { return hasEnded; }));
    EXPECT_NEAR(Engine::Time::Now() - landing, board.Seconds, 0.1) << board.Spin;
  }
}

TEST(Shooting, TheRestOfAShotThatWasCutShortDoesNotCountInTheNextLevel) {
  auto game = BattleGame::InRun({.Game = {.Patches = {{"configs/shooting_config", R"({"_cameraResetTime": 1})"}}}});
  auto& shooting = game.Services().Shooting;
  shooting.OnTurnEnded.Add(&shooting, [] { ADD_FAILURE() << "the turn ended early"; });
  for (int level = 0; level < 2; ++level) {
    game.Shoot({-45, 1});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Arrows().empty(); }));
    // Stops 0.2 seconds short of the reset time of 1, so the turn is still pending when the level
    // is torn down. If that wait lived on, it would run out during the second round and reach the
    // listener above.
    game.Wait(0.8f);
    shooting.Clear();
    shooting.Initialize();
    shooting.StartTurn();
  }
}

TEST(Shooting, EveryTurnEnds) {
  // Also with a bow that outreaches the terrain, which has lost its walls.
  const std::map<std::string, std::string> endlessFlight{
      {"configs/shooting_config", R"({"_maxShootPower": 45})"},
      {"templates/terrains/base", R"({"children": {"LeftWall": {"active": false}, "RightWall": {"active": false}}})"}};
  // The first round uses an empty set of patches, that is, the configs as they are; the second
  // uses the long flight.
  for (const auto& patches : {decltype(endlessFlight){}, endlessFlight}) {
    auto game = BattleGame::InRun({.Health = 9999, .Game = {.Patches = patches}});
    // Straight up, straight down, backwards, both diagonals, and a shot without any power.
    for (const Aim aim : {Aim{90, 1}, Aim{-90, 1}, Aim{180, 1}, Aim{135, 1}, Aim{45, 1}, Aim{0, 0}}) {
      game.Shoot(aim);
      EXPECT_FALSE(game.CanShoot());
      EXPECT_TRUE(game.WaitForTurn(30)) << aim.Angle;
      EXPECT_EQ(Engine::Time::Scale(), 1);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

TEST(Shooting, OnlyADragPastTheThresholdThatBeganOnTheFieldShoots) {
  auto game = BattleGame::InRun();
  const auto drag = [&](Vec2 from, Vec2 by) {
    game.Down(from);
    game.Move(from + by);
    game.Move(from + by);
    game.Up();
  };
  // None of these three may shoot: no movement, a pull of exactly 100, and a pull of about 849
  // that is long enough but begins on a button. The pull of 101 further down shows that the
  // threshold itself is excluded.
  drag({700, 1500}, {0, 0});
  drag({700, 1500}, {-100, 0});
  drag(game.FindButton("InspectLocationButton")->At, {-600, 600});
  EXPECT_TRUE(game.CanShoot());
  EXPECT_THAT(game.Arrows(), IsEmpty());

  drag({700, 1500}, {-101, 0});
  EXPECT_EQ(game.Arrows().size(), 1);
}

TEST(Shooting, ThePanelShowsTheAimAndThePathStaysForTheNextTurn) {
  auto game = BattleGame::InRun();
  // Full power reads as 100, and the angle of -20.5 as -20, not -21.
  game.Draw({-20.5f, 1});
  EXPECT_TRUE(game.Shows("100"));
  EXPECT_TRUE(game.Shows("-20"));
  const Vec2 lastDot = game.Dots().back();
  // One reference is kept for the whole turn: the kept path is hidden before the first shot and
  // shown after it, ending exactly where the last dot was.
  const auto& previous = *game.Services().Shooting.PrevTrajectory();
  EXPECT_FALSE(previous.IsActive());

  game.Up();
  EXPECT_FALSE(game.Shows("-20"));
  EXPECT_THAT(game.Dots(), IsEmpty());
  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_TRUE(previous.IsActive());
  EXPECT_EQ(previous.TrajectorySteps.back()->Transform->Position(), lastDot);
}

/// Where a rect of the world is seen on the screen.
Engine::Rect OnScreen(const Engine::Camera& camera, const Engine::Rect& rect) {
  // Only two corners are mapped, so the result is a proper rect as long as the camera neither
  // turns nor mirrors the view.
  return {camera.WorldToScreen(rect.Min), camera.WorldToScreen(rect.Max)};
}

float DistanceToRect(Vec2 point, const Engine::Rect& rect) {
  // Clamping gives the nearest spot of the rect. For a rect from (0, 0) to (10, 10), the point
  // (13, 14) is 5 away, while a point inside is 0 away and so fails any clearance.
  return glm::distance(point, glm::clamp(point, rect.Min, rect.Max));
}

TEST(Shooting, TheReadoutTheDotsTheHeroAndHisBarStayClearOfOneAnother) {
  constexpr float Clearance = 20;  // logical pixels, more than a dot's radius
  for (const glm::ivec2 size : {glm::ivec2(1337, 3120), glm::ivec2(2340, 3120)}) {
    auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 20, 10}}}},
                                   .Health = 999999,
                                   .Damage = 1,
                                   .Game = {.Size = size, .Fps = 20}});
    const auto& camera = *game.Services().MainCamera.Camera();
    const auto& panel = *game.Services().Screens.GetScreen<Core::GameLoop::GameScreen>()->ShootingPanel;
    const auto& hero = *game.Services().PlayerSpawner.PlayerView();
    const auto& kept = *game.Services().Shooting.PrevTrajectory();
    const Engine::Rect screen{Vec2(0), Engine::Screen::Size()};
    for (const float power : {0.25f, 0.6f, 1.0f}) {
      // 180 is left out, being the same direction as -180. That makes 36 angles for each power,
      // and each is really shot, so the kept path is that of the aim before.
      for (float angle = -180; angle < 180; angle += 10) {
        SCOPED_TRACE(fmt::format("{}x{}, {} degrees at {}", size.x, size.y, angle, power));
        game.Draw({angle, power});
        const Engine::Rect box = panel.PanelTransform->WorldRect();
        EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max));

        // Neither the live path nor the one kept from the last shot runs under the readout.
        std::vector<Vec2> dots = game.Dots();
        for (const auto& step : kept.TrajectorySteps) {
          // Before the first shot there is no kept path, and its hidden steps must not count as
          // dots.
          if (kept.IsActive()) dots.push_back(step->Transform->Position());
        }
        for (const Vec2 dot : dots) {
          const Vec2 seen = camera.WorldToScreen(dot);
          EXPECT_GT(DistanceToRect(seen, box), Clearance) << "a dot at " << seen.x << ", " << seen.y;
        }
        hero.Owner().ForEach<Core::Characters::CharacterBoneView>([&](const Core::Characters::CharacterBoneView& bone) {
          EXPECT_FALSE(box.Overlaps(OnScreen(camera, bone.Collider->Bounds())));
        });

        // A shot that goes up, or a little down, either way, runs clear of the hero's own bar.
        if (angle >= -20 || angle <= -160) {
          hero.CharacterPanel->Owner().ForEach<Engine::Image>([&](const Engine::Image& image) {
            if (!image.Owner().IsActive()) return;
            for (const Vec2 dot : game.Dots()) {
              EXPECT_GT(DistanceToRect(camera.WorldToScreen(dot), OnScreen(camera, image.Owner().WorldRect())),
                        Clearance)
                  << image.Owner().Name();
            }
          });
        }
        // The shot has to be finished before the next Draw, and it also turns this aim into the
        // kept path for the next round.
        game.Up();
        ASSERT_TRUE(game.WaitForTurn());
      }
    }
  }
}

TEST(Shooting, ThePanelReadsWholeAnglesExactly) {
  auto game = BattleGame::InRun();
  const Vec2 press{700, 1500};
  // The arrow leaves opposite to the pull: (-400, -400) aims along (400, 400), which is 45
  // degrees. The last pull returns to the press and has no direction; it must read 90, not the 45
  // of the pull before it.
  const std::pair<Vec2, std::string> pulls[] = {
      {{0, -500}, "90"}, {{500, 0}, "180"}, {{0, 500}, "-90"}, {{-400, -400}, "45"}, {{0, 0}, "90"}};
  game.Down(press);
  for (const auto& pull : pulls) {
    game.Move(press + pull.first);
    game.Move(press + pull.first);
    EXPECT_THAT(game.Texts(), testing::Contains(testing::Field(&VisibleText::Text, pull.second)));
  }
}

TEST(Shooting, AShotLeavesAlongTheAimThatTheFingerLastMadeInTheFrameOfItsRelease) {
  auto game = BattleGame::InRun();
  game.Draw({28, 1});
  game.Release({10, 1});
  // Ends as soon as the arrow exists, so its velocity is read before gravity has bent it far from
  // the launch angle. A shot with the aim of the earlier Draw would show 28 here.
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Arrows().empty(); }, 0.1f));
  EXPECT_NEAR(Engine::AngleOf(game.Arrows().at(0)->Rigidbody->Velocity()), 10, 0.5);

  // The path that stays for the next turn is the one of that last aim too.
  ASSERT_TRUE(game.WaitForTurn());
  const auto& kept = game.Services().Shooting.PrevTrajectory()->TrajectorySteps;
  EXPECT_NEAR(Engine::AngleOf(kept.at(0)->Transform->Position() - game.ArrowPoint()), 10, 0.5);
}

TEST(Shooting, AFingerThatRestsOnTheScreenUntilTheTurnComesDoesNotShoot) {
  // Hands over the game before the hero's turn has come, so that the press falls ahead of it.
  auto game = BattleGame::InRun({.WaitsForTurn = false});
  game.Down({900, 1900});
  ASSERT_TRUE(game.WaitForTurn());
  game.Wait(0.5f);
  game.Up();
  EXPECT_THAT(game.Arrows(), IsEmpty());
}

TEST(Shooting, TheCameraGlidingHomeDoesNotDrawTheBow) {
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 40}}}}});
  game.Shoot({-45, 1});
  ASSERT_TRUE(game.WaitForTurn());
  game.Shoot({0, 0.4f});
  // The shot is level, so its whole speed lies in x, which gravity leaves alone. A pull lengthened
  // or shortened by the camera's movement would change this number.
  EXPECT_NEAR(game.Arrows().at(0)->Rigidbody->Velocity().x, 10, 0.05);
}

TEST(Shooting, AFlickThatLeavesBeforeTheBowIsDrawnDoesNotFreezeTheHero) {
  auto game = BattleGame::InRun();
  game.Down({700, 1500});
  // The pull is (-400, -300), 500 long, so it counts as a shot although the finger lifts at once.
  game.Move({300, 1200});
  game.Up();
  ASSERT_EQ(game.Arrows().size(), 1);
  game.Wait(1);
  const auto& skeleton = *game.Services().PlayerSpawner.PlayerView()->SkeletonAnimation;
  EXPECT_EQ(skeleton.TimeScale, 1);
  EXPECT_EQ(skeleton.AnimationName(), "idle");
}

TEST(Shooting, AnArrowThatLiesFlatIsTiltedIntoTheGround) {
  auto game =
      BattleGame::InRun({.Game = {.Patches = {{"configs/shooting_config", R"({"_arrowInGroundMinAngle": 45})"}}}});
  const auto& config = *game.Services().Config.ShootingConfig;
  // Each pair is the angle before and after. With a minimum of 45, the flat arrows turn by 45
  // towards straight down, which is 270: 350 becomes 305, 190 becomes 235 and 170 becomes 215. The
  // arrows at 10 and 300 stay as they are.
  for (const Vec2 angles : {Vec2(350, 305), Vec2(190, 235), Vec2(170, 215), Vec2(10, 10), Vec2(300, 300)}) {
    const auto arrow = game.Services().ArrowSpawner.Spawn();
    // Has to come before Settle, since an arrow counts as being in the ground by what it hangs
    // under.
    arrow->Owner().SetParent(&Engine::Scenes::FindAll<Core::Terrains::TerrainView>().at(0)->Owner());
    arrow->Owner().SetLocalRotation(angles.x);
    arrow->Settle(config);
    game.Wait(config.ArrowHitAnimationDuration + 0.1f);
    EXPECT_NEAR(Engine::WrapAngle(arrow->Owner().LocalRotation()), angles.y, 0.01);
  }
}

TEST(Shooting, ArrowsStrikeTheTerrainAndTheHerosTowerAsGroundButNotTheHero) {
  auto game = BattleGame::InRun();
  const auto& hero = *game.Services().PlayerSpawner.PlayerView();
  Engine::Object* tower = hero.Owner().Find("Tower");
  ASSERT_TRUE(tower);
  // The tower is found beneath the hero's own object and still counts as ground, whereas the hero
  // and his head do not. Belonging to the hero is therefore not enough to decide the answer.
  const std::pair<Engine::Object*, bool> cases[] = {
      {&Engine::Scenes::FindAll<Core::Terrains::TerrainView>().at(0)->Owner(), true},
      {tower, true},
      {&hero.GetBoneByType(Core::Characters::CharacterBoneType::Head)->Owner(), false},
      {&hero.Owner(), false},
  };
  for (const auto& [target, isGround] : cases) {
    const auto arrow = game.Services().ArrowSpawner.Spawn();
    arrow->Owner().SetParent(target);
    EXPECT_EQ(arrow->IsInGround(), isGround) << target->Name();
  }
}

}  // namespace
}  // namespace Testing
