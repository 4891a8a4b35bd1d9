/*
 * Checks the ground probe and the follower on hand-made ground, then each terrain that the game's
 * config lists, by asking for the height of the ground under chosen points. Field is both the
 * headless engine in which colliders are made from JSON and the container given to TerrainSpawner,
 * so what a terrain leaves behind shows up among the children of its Root.
 */
#include <gtest/gtest.h>

#include "core/terrains/ground_utils.h"
#include "core/terrains/terrain_spawner.h"
#include "support/headless.h"

namespace Core::Terrains {
namespace {

using Engine::Vec2;

struct Field : Testing::Headless, Common::IGameContainer {
  Engine::Ref<Engine::Object> Root = Engine::Object::Create("Container");

  Engine::Object& Container() const override { return *Root; }
};

TEST(GroundProbe, FindsOnlyGroundAndOnlyWithinFiftyUnits) {
  Field field;
  field.Make(R"({"layer": "Ground", "components": {"ChainCollider": {"points": [[0, 0], [10, 2]]}}})");
  field.Make(R"({"position": [5, 3], "layer": "Traps", "components": {"BoxCollider": {"size": 2}}})");

  // The slope is at 5 * 2 / 10 = 1 under x = 5, and is found from 49 above or below. From 52 it is
  // 51 away, and a miss answers 50 above the start: 52 + 50 = 102, or 0 + 50 past the slope's end.
  const std::pair<Vec2, float> cases[] = {{{5, 1}, 1}, {{5, 50}, 1}, {{5, -48}, 1}, {{5, 52}, 102}, {{11, 0}, 50}};
  for (const auto& [from, height] : cases) {
    EXPECT_LT(glm::distance(GroundUtils::GetPositionOnGround(from), {from.x, height}), 0.001f) << from.y;
  }

  field.Root->SetPosition({5, 9});
  GroundUtils::ClampToGround(*field.Root, 0.5f);
  EXPECT_NEAR(field.Root->Position().y, 1.5f, 0.001f);
}

TEST(GroundProbe, AWalkerStopsWhereTheGroundEndsAndNeverRises) {
  Field field;
  field.Make(R"({"layer": "Ground", "components": {"ChainCollider": {"points": [[0, 0], [10, 2]]}}})");
  // Covers x from 10 to 14 and y from -10 to 130, so its top is 129 above a walker at y = 1.
  field.Make(R"({"position": [12, 60], "layer": "Ground", "components": {"BoxCollider": {"size": [4, 140]}}})");
  const Engine::Ref<Engine::Object> walker = field.Make("{}");

  // Off the far end of the ground, and inside the wall, whose top is out of the probe's reach.
  for (const Vec2 nowhere : {Vec2(-5, 1), Vec2(12, 1)}) {
    walker->SetPosition(nowhere);
    EXPECT_FALSE(GroundUtils::ClampToGround(*walker, 0));
    EXPECT_EQ(walker->Position(), nowhere);
  }

  for (const float end : {-20.0f, 30.0f}) {
    SCOPED_TRACE(end);
    walker->SetPosition({5, 3});
    const auto follow = GroundUtils::GroundFollower(*walker, 0);
    float highest = -1;
    for (int step = 1; step <= 100; ++step) {
      // Only x moves, by 0.25 a step; y stays as the last call left it, so a climb would add up
      // and show in highest.
      walker->SetPosition({Engine::Lerp(5.0f, end, step / 100.0f), walker->Position().y});
      follow();
      highest = std::max(highest, walker->Position().y);
    }
    const Vec2 at = walker->Position();
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x, 10);
    EXPECT_NEAR(at.y, at.x / 5, 0.001f);
    EXPECT_LE(highest, 2.001f);
  }
}

/// Enemies stand, walk and are thrown within the field; past it, each location rises into a steep hillside that
/// stops an overshooting arrow early.
TEST(Terrains, EachIsLevelAtTheTowerAndGentleAsFarAsTheFieldGoes) {
  constexpr int FieldEnd = 40;
  Field field;
  const auto& terrains = Engine::LoadConfig<TerrainsConfig>("configs/terrains_config");
  TerrainSpawner spawner(field, terrains);
  spawner.Clear();

  for (const TerrainConfig* config : terrains.TerrainConfigs) {
    SCOPED_TRACE(config->AssetPath());
    const Vec2 tower = spawner.Spawn(config->TerrainViewTemplate)->PlayerPoint->Position();
    const auto heightAt = [&](int x) { return GroundUtils::GetPositionOnGround(tower + Vec2(x, 0)).y - tower.y; };
    // The last round compares 39 with 40, so the limit on the slope holds up to FieldEnd itself.
    for (int x = -100; x < FieldEnd; ++x) {
      ASSERT_NEAR(heightAt(x), 0, x >= -5 && x <= 7 ? 0.001f : 2.5f) << x;
      ASSERT_NEAR(heightAt(x), heightAt(x + 1), 0.3f) << x;
    }

    spawner.Clear();
    field.Step();
    EXPECT_TRUE(field.Root->Children().empty());
  }
}

}  // namespace
}  // namespace Core::Terrains
