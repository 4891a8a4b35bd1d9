#include <gmock/gmock.h>

#include "core/characters/character_bone_view.h"
#include "core/players/player_view.h"
#include "core/shooting/arrow_view.h"
#include "core/shooting/trajectory_view.h"
#include "engine/core/time.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Characters::CharacterBoneType;
using Engine::Vec2;
using testing::IsEmpty;

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
  float least = 1e9f;
  for (std::size_t index = 1; index < path.size(); ++index) {
    const Vec2 from = path[index - 1], along = path[index] - from;
    const float share = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
    least = std::min(least, glm::distance(point, from + along * share));
  }
  return least;
}

/// Seen from the tower, a goblin's own tunic hangs in front of the middle of his legs.
const std::string ShortTunic = R"({"children": {"Body": {"children": {"Skeleton": {"children": {"Torso": {"components":
  {"PolygonCollider": {"points": [[-0.3, 0.8], [-0.5, 0.1], [0.4, 0.1], [0.3, 0.8]]}}}}}}}}})";

/// Frames a second, and the default time scale.
class ShotAtAnyPace : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override { _game.Services().GameLoop.SetDefaultTimeScale(static_cast<float>(std::get<1>(GetParam()))); }

  BattleGame _game = BattleGame::InRun({
      .Waves = {{.Enemies = {{"goblin", 28}}}},
      .Damage = 1,
      .Game = {.Patches = {{"configs/enemies/goblin", R"({"_moveDistance": 0})"},
                           {"templates/enemies/goblin", ShortTunic}},
               .Fps = std::get<0>(GetParam())},
  });
};

INSTANTIATE_TEST_SUITE_P(Shooting, ShotAtAnyPace,
                         testing::Combine(testing::Values(30, 60, 120), testing::Values(1, 2, 3)));

TEST_P(ShotAtAnyPace, FliesThroughEveryDot) {
  for (const Aim aim : {Aim{40, 1}, Aim{65, 0.45f}, Aim{160, 0.7f}}) {
    _game.Draw(aim);
    const std::vector<Vec2> dots = _game.Dots();
    std::vector<Vec2> path{_game.ArrowPoint()};
    _game.Up();
    for (const auto arrow = _game.Arrows().at(0); arrow->Fling; _game.Step()) path.push_back(arrow->Owner().Position());

    for (const Vec2 dot : dots) EXPECT_LT(DistanceToPath(dot, path), 0.05f) << "at " << aim.Angle << " degrees";
    ASSERT_TRUE(_game.WaitForTurn());
    EXPECT_EQ(Engine::Time::Scale(), std::get<1>(GetParam()));
  }
}

TEST_P(ShotAtAnyPace, HitsTheBoneThatItIsAimedAt) {
  const std::pair<Vec2 EnemyState::*, CharacterBoneType> bones[] = {{&EnemyState::Head, CharacterBoneType::Head},
                                                                    {&EnemyState::Torso, CharacterBoneType::Torso},
                                                                    {&EnemyState::Legs, CharacterBoneType::Leg}};
  for (const auto& bone : bones) {
    _game.ShootAt(_game.Enemies().at(0).*bone.first);
    const auto arrow = _game.Arrows().at(0);
    ASSERT_TRUE(_game.WaitForTurn());

    const auto* hit = arrow->Owner().GetInParents<Core::Characters::CharacterBoneView>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(Engine::EnumName(hit->BoneType), Engine::EnumName(bone.second));
  }
}

TEST(Shooting, EveryTurnEnds) {
  // Also with a bow that outreaches the terrain, which has lost its walls.
  const std::map<std::string, std::string> endlessFlight{
      {"configs/shooting_config", R"({"_maxShootPower": 45})"},
      {"templates/terrains/base", R"({"children": {"LeftWall": {"active": false}, "RightWall": {"active": false}}})"}};
  for (const auto& patches : {decltype(endlessFlight){}, endlessFlight}) {
    auto game = BattleGame::InRun({.Health = 9999, .Game = {.Patches = patches}});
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
  game.Draw({-20.5f, 1});
  EXPECT_TRUE(game.Shows("100"));
  EXPECT_TRUE(game.Shows("-20"));
  const Vec2 lastDot = game.Dots().back();
  const auto& previous = *game.Services().Shooting.PrevTrajectory();
  EXPECT_FALSE(previous.IsActive());

  game.Up();
  EXPECT_FALSE(game.Shows("-20"));
  EXPECT_THAT(game.Dots(), IsEmpty());
  ASSERT_TRUE(game.WaitForTurn());
  EXPECT_TRUE(previous.IsActive());
  EXPECT_EQ(previous.TrajectorySteps.back()->Transform->Position(), lastDot);
}

TEST(Shooting, AFingerThatRestsOnTheScreenUntilTheTurnComesDoesNotShoot) {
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
  EXPECT_NEAR(game.Arrows().at(0)->Rigidbody->Velocity().x, 10, 0.05);
}

TEST(Shooting, AFlickThatLeavesBeforeTheBowIsDrawnDoesNotFreezeTheHero) {
  auto game = BattleGame::InRun();
  game.Down({700, 1500});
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
  for (const Vec2 angles : {Vec2(350, 305), Vec2(190, 235), Vec2(170, 215), Vec2(10, 10), Vec2(300, 300)}) {
    const auto arrow = game.Services().ArrowSpawner.Spawn();  // the hero and his bow hang under the terrain
    arrow->Owner().SetLocalRotation(angles.x);
    arrow->Settle(config);
    game.Wait(config.ArrowHitAnimationDuration + 0.1f);
    EXPECT_NEAR(Engine::WrapAngle(arrow->Owner().LocalRotation()), angles.y, 0.01);
  }
}

}  // namespace
}  // namespace Testing
