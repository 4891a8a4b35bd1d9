#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/trail_renderer.h"
#include "support/headless.h"
#include "support/recording_painter.h"

namespace Engine {
namespace {

using Testing::RecordingPainter;

/// One spark, thrown to the right after half a second, that lives for a second.
Ref<Object> MakeSpark(Testing::Headless& engine, const std::string& keys = "") {
  return engine.Make(R"({"components": {"ParticleSystem": {)" + keys + R"("emitters": [
    {"sprites": ["effects/star"], "delay": 0.5, "life": 1, "speed": 2, "direction": 0, "spread": 0}]}}})");
}

std::vector<Vec2> Sparks(Object& effect) { return RecordingPainter::Of(effect).Sprites; }

TEST(ParticleSystem, RemovesItsObjectAfterTheLastParticleAndLeavesTheGamesDiceAlone) {
  Testing::Headless engine({.Seed = 7});
  const Ref<Object> effect = MakeSpark(engine);

  engine.Wait(0.4f);
  EXPECT_TRUE(Sparks(*effect).empty());
  engine.Wait(1);
  EXPECT_EQ(Sparks(*effect).size(), 1u);
  engine.Wait(0.2f);

  EXPECT_FALSE(effect);
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST(ParticleSystem, TakesThePlaceAndAimGivenAfterItWasMadeAndThenStaysUnlessItFollows) {
  const std::pair<std::string, Vec2> cases[] = {
      {"", {6, 0}}, {R"("aimed": true,)", {5, 1}}, {R"("follows": true,)", {10, 0}}};
  for (const auto& [keys, expected] : cases) {
    Testing::Headless engine;
    const Ref<Object> effect = MakeSpark(engine, keys);
    effect->SetPosition({5, 0});
    effect->SetRight({0, 1});
    engine.Wait(0.5f);
    effect->SetPosition({9, 0});
    engine.Wait(0.5f);

    EXPECT_LT(glm::distance(Sparks(*effect).at(0), expected), 0.05f) << keys;
  }
}

TEST(ParticleSystem, OneThatIsKeptPlaysOnlyWhenToldAndIsCutShortByHiding) {
  Testing::Headless engine;
  const Ref<Object> effect = MakeSpark(engine, R"("playOnAwake": false, "removesObject": false,)");
  auto& particles = *effect->Get<ParticleSystem>();
  const auto showsAfterReappearing = [&] {
    effect->SetActive(false);
    effect->SetActive(true);
    engine.Wait(0.7f);
    return !Sparks(*effect).empty();
  };

  particles.Play();
  EXPECT_FALSE(showsAfterReappearing());
  particles.PlayOnAwake = true;
  EXPECT_TRUE(showsAfterReappearing());
  engine.Wait(5);
  EXPECT_TRUE(effect);
}

TEST(ParticleSystem, EachPlayScattersItsParticlesAnewAndKeepsThemOnTheirPathsUntilTheNext) {
  Testing::Headless engine;
  const Ref<Object> effect = engine.Make(R"({"components": {"ParticleSystem": {
    "playOnAwake": false, "removesObject": false,
    "emitters": [{"sprites": ["effects/star"], "count": 3, "life": 2, "speed": [1, 3]}]}}})");
  auto& particles = *effect->Get<ParticleSystem>();
  const auto play = [&] {
    particles.Play();
    engine.Wait(0.25f);
    const std::vector<Vec2> early = Sparks(*effect);
    engine.Wait(0.25f);
    const std::vector<Vec2> later = Sparks(*effect);
    EXPECT_EQ(later.size(), 3u);
    // Nothing pulls them aside, so each goes on straight out from where the effect began, twice as far by now.
    for (std::size_t index = 0; index < std::min(early.size(), later.size()); ++index) {
      EXPECT_LT(glm::distance(later[index], 2.0f * early[index]), 1e-3f) << index;
    }
    return later;
  };

  const std::vector<Vec2> first = play();
  EXPECT_NE(play(), first);
}

TEST(TrailRenderer, CoversTheLastStretchOfThePathAndFadesOnceItStops) {
  Testing::Headless engine;
  const Ref<Object> arrow = engine.Make(R"({"components": {"TrailRenderer": {}}})");
  arrow->Get<TrailRenderer>()->Time = 0.5f;
  arrow->Get<TrailRenderer>()->Emitting = true;
  for (int frame = 1; frame <= 60; ++frame) {
    arrow->SetPosition({static_cast<float>(frame) / 6, 0});
    engine.Step();
  }
  const std::vector<Vertex> ribbon = RecordingPainter::Of(*arrow).Vertices;
  ASSERT_FALSE(ribbon.empty());
  // The tail ends exactly half a second back, though the marks that it runs between are a unit apart.
  EXPECT_NEAR(ribbon.front().Position.x, 5, 0.01f);
  EXPECT_NEAR(ribbon.back().Position.x, 10, 0.01f);
  EXPECT_LE(ribbon.size(), 4u * 7);  // four vertices to a point, where one to a frame would be 31 points

  arrow->Get<TrailRenderer>()->Emitting = false;
  engine.Wait(0.6f);
  EXPECT_TRUE(RecordingPainter::Of(*arrow).Vertices.empty());
}

TEST(TrailRenderer, KeepsTheCornersOfABentPath) {
  Testing::Headless engine;
  const Ref<Object> arrow = engine.Make(R"({"components": {"TrailRenderer": {}}})");
  arrow->Get<TrailRenderer>()->Time = 1;
  arrow->Get<TrailRenderer>()->Emitting = true;
  // A quarter of a circle of radius 3, then straight up from its top.
  for (int frame = 0; frame <= 40; ++frame) {
    const float turn = std::min(static_cast<float>(frame) / 20, 1.0f) * std::numbers::pi_v<float> / 2;
    arrow->SetPosition(Vec2(3 - 3 * std::cos(turn), 3 * std::sin(turn)) +
                       Vec2(0, static_cast<float>(std::max(frame - 20, 0)) * 0.1f));
    engine.Step();
  }
  const std::vector<Vertex> ribbon = RecordingPainter::Of(*arrow).Vertices;
  ASSERT_EQ(ribbon.size() % 4, 0u);
  // Every point of the ribbon's middle lies on the path, and so does the middle of every stretch between two points.
  const auto onPath = [](Vec2 point) {
    return point.y <= 3 ? std::abs(glm::length(point - Vec2(3, 0)) - 3) : std::abs(point.x - 3);
  };
  for (std::size_t index = 0; index + 4 < ribbon.size(); index += 4) {
    const Vec2 middle = (ribbon[index + 1].Position + ribbon[index + 2].Position) / 2.0f;
    const Vec2 next = (ribbon[index + 5].Position + ribbon[index + 6].Position) / 2.0f;
    EXPECT_LT(onPath(middle), 0.01f) << middle.x << ", " << middle.y;
    EXPECT_LT(onPath((middle + next) / 2.0f), 0.02f) << middle.x << ", " << middle.y;
  }
  EXPECT_LT(ribbon.size(), 4u * 30);
}

}  // namespace
}  // namespace Engine
