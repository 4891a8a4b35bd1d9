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

  const std::pair<Vec2, float> cases[] = {{{5, 1}, 1}, {{5, 50}, 1}, {{5, -48}, 1}, {{5, 52}, 102}, {{11, 0}, 50}};
  for (const auto& [from, height] : cases) {
    EXPECT_LT(glm::distance(GroundUtils::GetPositionOnGround(from), {from.x, height}), 0.001f) << from.y;
  }

  field.Root->SetPosition({5, 9});
  GroundUtils::ClampToGround(*field.Root, 0.5f);
  EXPECT_NEAR(field.Root->Position().y, 1.5f, 0.001f);
}

TEST(Terrains, EachIsLevelAtTheTowerAndGentleAsFarAsAnythingGoes) {
  Field field;
  const auto& terrains = Engine::LoadConfig<TerrainsConfig>("configs/terrains_config");
  TerrainSpawner spawner(field, terrains);
  spawner.Clear();

  for (const TerrainConfig* config : terrains.TerrainConfigs) {
    SCOPED_TRACE(config->AssetPath());
    const Vec2 tower = spawner.Spawn(config->TerrainViewTemplate)->PlayerPoint->Position();
    const auto heightAt = [&](int x) { return GroundUtils::GetPositionOnGround(tower + Vec2(x, 0)).y - tower.y; };
    for (int x = -100; x < 140; ++x) {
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
