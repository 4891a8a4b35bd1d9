/*
 * Plays short battles and samples the main camera frame by frame, comparing its position with the
 * arrow, the enemies or the place where it rested. Most tests let the camera settle, remember that
 * home position, set off a move and then check both the path and the return. CanShoot marks the
 * hero's turn, and several waits and loops end on it.
 */
#include <gmock/gmock.h>

#include "core/shooting/arrow_view.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::Camera::CameraShakeReasonType;
using Engine::Vec2;

Engine::Camera& CameraOf(const BattleGame& game) { return *game.Services().MainCamera.Camera(); }

TEST(BattleCamera, FollowsTheArrowSmoothlyAndKeepsItOnTheNarrowestScreen) {
  auto game = BattleGame::InRun({.Game = {.Size = {360, 840}, .Fps = 120}});
  game.Shoot({30, 1});
  const auto arrow = game.Arrows().at(0);
  const auto onScreen = [&] { return CameraOf(game).WorldToScreen(arrow->Owner().Position()); };

  // Once the camera has picked up its speed, the arrow keeps its place across the screen.
  float lastX = 0;
  for (int frame = 0; arrow->Fling; ++frame, game.Step()) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE((Engine::Rect{{0, 0}, Engine::Screen::Size()}.Contains(onScreen())));
    // At 120 frames a second this skips about three quarters of a second. lastX is renewed each
    // frame, so the 0.1 limits the change between neighbouring frames and not the total drift.
    if (frame > 90) {
      ASSERT_NEAR(onScreen().x, lastX, 0.1) << "frame " << frame;
    }
    lastX = onScreen().x;
  }
}

TEST(BattleCamera, AWaveIsPreviewedBeforeTheTurnAndEachEnemyIsWatchedInHis) {
  // The game is handed over before the hero's turn, as the preview would otherwise be over
  // already.
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 20}, {"goblin", 35}}}}, .WaitsForTurn = false});
  const auto looksAtEnemy = [&](std::size_t index) {
    const auto isSeen = [&] {
      return std::abs(CameraOf(game).Owner().Position().x - game.Enemies().at(index).Feet.x) < 0.5f;
    };
    // The wait also ends when the turn comes, so isSeen is asked again to tell a real look from a
    // missed one.
    return game.WaitUntil([&] { return isSeen() || game.CanShoot(); }) && isSeen();
  };
  EXPECT_TRUE(looksAtEnemy(1));
  ASSERT_TRUE(game.WaitForTurn());

  // Both enemies are looked up by index afterwards, so this shot must leave the two of them in the
  // list.
  game.Shoot({200, 1});
  EXPECT_TRUE(looksAtEnemy(0));
  EXPECT_TRUE(looksAtEnemy(1));
  ASSERT_TRUE(game.WaitForTurn());
  game.Wait(1);
  const auto& config = *game.Services().Config.GameCameraConfig;
  const Vec2 home = game.ArrowPoint() + config.DeltaPosition + config.PlayerExtraDeltaPosition;
  EXPECT_LT(glm::distance(CameraOf(game).Owner().Position(), home), 0.05f);
  EXPECT_EQ(CameraOf(game).OrthoSize, config.OrthoSize);
}

TEST(BattleCamera, AnInspectionPansLevelToTheFurthestEnemyAndBackWithNoJump) {
  // The furthest enemy is listed first, so a camera that simply went to the last one would stop at
  // 15 and fail.
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 30}, {"goblin", 15}}}}});
  game.Wait(1);
  const Vec2 home = CameraOf(game).Owner().Position();
  game.TapButton("InspectLocationButton");
  game.TapButton("InspectLocationButton");  // changes nothing

  float furthest = 0;
  // If the tap did not hold back shooting, the loop would not run and furthest would stay 0, which
  // the check after it rejects.
  for (Vec2 last = home; !game.CanShoot(); game.Step()) {
    const Vec2 now = CameraOf(game).Owner().Position();
    ASSERT_NEAR(now.y, home.y, 0.01);
    // The limit is the distance covered in 1/59 of a second, so a frame of 1/60 passes with under
    // 2% to spare and a jump does not.
    ASSERT_LE(std::abs(now.x - last.x), game.Services().Config.GameLoopConfig->InspectButtonCameraMoveSpeed / 59);
    furthest = std::max(furthest, now.x);
    last = now;
  }
  EXPECT_NEAR(furthest, 30, 0.1);
  game.Wait(1);
  EXPECT_NEAR(CameraOf(game).Owner().Position().x, home.x, 0.01);
}

TEST(BattleCamera, AnInspectionWithNothingToLookAtLeavesShootingAllowed) {
  // An enemy at -10 gives the inspection nothing to show, so shooting must be possible straight
  // after the tap.
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", -10}}}}});
  game.TapButton("InspectLocationButton");
  EXPECT_TRUE(game.CanShoot());
}

TEST(BattleCamera, ANewShakeReplacesTheRunningOneAndLastsItsOwnTime) {
  auto game = BattleGame::InRun(
      {.Game = {
           .Patches = {{"configs/game_camera_config",
                        R"({"_cameraShakeConfigsData": [{"_reasonType": "Explosion", "_shakeDuration": 0.5}]})"}}}});
  game.Wait(2);
  const Vec2 home = CameraOf(game).Owner().Position();
  const auto isShaken = [&] { return glm::distance(CameraOf(game).Owner().Position(), home) > 0.01f; };

  // Shakes of 0.5 s start at 0 and 0.35, and the loop ends at 0.7. Had the second been ignored,
  // all would be still since 0.5; as a replacement it runs until 0.85.
  for (int shake = 0; shake < 2; ++shake) {
    game.Services().Camera.ShakeCamera(CameraShakeReasonType::Explosion);
    game.Wait(0.35f);
  }
  // Watches for a while instead of looking once, because a shaking camera can pass through home.
  EXPECT_TRUE(game.WaitUntil(isShaken, 0.1f));
  game.Wait(0.2f);
  // By now at least 0.9 s have passed. Two durations added together would last until 1.0 and be
  // noticed here.
  EXPECT_FALSE(game.WaitUntil(isShaken, 0.2f));
}

}  // namespace
}  // namespace Testing
