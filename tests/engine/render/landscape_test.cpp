/*
 * Draws scenery through a painter that records sprites and vertices, and checks the recorded
 * positions without a screen. The view is passed to the painter, so a test can move it and draw
 * the same object again. Results must depend on the present view and not on those drawn earlier.
 */
#include <gmock/gmock.h>

#include "support/headless.h"
#include "support/recording_painter.h"

namespace Engine {
namespace {

using Testing::RecordingPainter;

TEST(ParallaxLayer, KeepsItsPiecesAsTheViewMovesAndShiftsThemByItsDistance) {
  Testing::Headless engine;
  const Ref<Object> layer = engine.Make(R"({"components": {"ParallaxLayer": {"distance": 0.75, "line": [[1, 9, 0]],
    "behind": [{"sprites": ["effects/star"], "spacing": 2, "jitter": 1, "chance": 0.7}]}}})");

  const auto before = RecordingPainter::Of(*layer, {{-6, -12}, {6, 12}}).Sprites;
  // The middle of the view moves from 0 to 4, so at distance 0.75 each piece shifts by 0.75 * 4 =
  // 3. The view is also wider, so that no earlier piece drops out.
  const auto after = RecordingPainter::Of(*layer, {{-8, -12}, {16, 12}}).Sprites;

  ASSERT_GT(before.size(), 3u);
  EXPECT_LT(after.size(), 20u) << "only what is in view";
  for (const Vec2 piece : before) {
    const auto isSame = [&](Vec2 other) { return glm::distance(other, piece + Vec2(3, 0)) < 0.001f; };
    EXPECT_TRUE(std::ranges::any_of(after, isSame)) << piece.x;
  }
}

TEST(GroundRenderer, FillsTheViewUpToItsColliderAndGoesOnLevelPastItsEnds) {
  Testing::Headless engine;
  const Ref<Object> ground = engine.Make(R"({"position": [0, 1], "components": {
    "ChainCollider": {"points": [[0, 0], [4, 2]]}, "GroundRenderer": {"ground": ".", "bands": [{}]}}})");

  Rect covered;
  for (const auto& [position, color] : RecordingPainter::Of(*ground).Vertices) {
    // Fully transparent vertices show nothing and may lie above the ground line.
    if (color.A == 0) continue;
    covered = {glm::min(covered.Min, position), glm::max(covered.Max, position)};
    // The object stands at height 1 and the chain rises 2 over 4 units: at x = 2 the limit is 2,
    // and beyond x = 4 it stays at 3.
    EXPECT_LE(position.y, 1.001f + std::clamp(position.x / 2, 0.0f, 2.0f));
  }

  EXPECT_TRUE(covered.Contains({-12, -16}) && covered.Contains({12, 3}));
}

TEST(GroundRenderer, DrawsTheSameBandsWhereverTheViewHasBeenBefore) {
  Testing::Headless engine;
  const Rect view{{-6, -8}, {6, 8}};
  // Each way round: a little left and right, and leaps far off before coming back from either side.
  for (const std::vector<float>& path : {std::vector{-0.3f, -2.5f, 1.7f, 4.2f}, std::vector{400.0f, 4.2f, 1.7f, -2.5f},
                                         std::vector{-400.0f, -3.1f, 2.0f}}) {
    // A fresh object for each path keeps one path's drawing from affecting the next.
    const Ref<Object> ground = engine.Make(R"({"position": [3, 1], "components": {
      "ChainCollider": {"points": [[-9, 0], [0, 1], [30, -1]]}, "GroundRenderer": {"ground": ".", "bands": [{"inkWidth":
      0.1}, {"depth": 1, "waves": [[0.3, 2.5, 0]], "scallop": [0.9, 0.2]}, {"depth": 2, "waves": [[0.2, 4, 1]]}]}}})");
    const auto drawn = [&](float shift) {
      return RecordingPainter::Of(*ground, {view.Min + Vec2(shift, 0), view.Max + Vec2(shift, 0)}).Vertices;
    };

    const auto first = drawn(0);
    for (const float shift : path) drawn(shift);
    const auto again = drawn(0);

    ASSERT_GT(first.size(), 100u);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t index = 0; index < first.size(); ++index) {
      // Compared exactly, since even a tiny difference would mean that the bands depend on where
      // the view has been.
      ASSERT_EQ(again[index].Position, first[index].Position) << path.front() << " " << index;
      ASSERT_EQ(again[index].Color, first[index].Color) << path.front() << " " << index;
    }
  }
}

}  // namespace
}  // namespace Engine
