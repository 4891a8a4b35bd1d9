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
    if (color.A == 0) continue;
    covered = {glm::min(covered.Min, position), glm::max(covered.Max, position)};
    EXPECT_LE(position.y, 1.001f + std::clamp(position.x / 2, 0.0f, 2.0f));
  }

  EXPECT_TRUE(covered.Contains({-12, -16}) && covered.Contains({12, 3}));
}

}  // namespace
}  // namespace Engine
