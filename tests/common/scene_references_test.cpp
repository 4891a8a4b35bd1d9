/*
 * Checks two components through small objects written as JSON, in an engine without a window: one
 * keeps its object when the scene unloads, the other removes its object when used in the wrong
 * place.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/headless.h"

namespace {

TEST(KeepAcrossScenes, ItsObjectOutlivesItsScene) {
  Testing::Headless engine({.Patches = {{"scenes/brief", R"({"components": {"Camera": {}}, "children": {
    "Kept": {"components": {"KeepAcrossScenes": {}}}, "Dropped": {}}})"}}});
  Engine::Scenes::LoadAsync("brief");
  engine.Wait(0.1f);

  Engine::Scenes::UnloadAsync("brief");
  engine.Wait(0.1f);

  EXPECT_TRUE(Engine::Scenes::Root().Find("Kept"));
  // The sibling is the control: it proves that the scene was really unloaded.
  EXPECT_FALSE(Engine::Scenes::Root().Find("Dropped"));
}

TEST(SafeArea, OutsideTheUiItIsReportedAndDestroyed) {
  Testing::Headless engine;

  const auto object = engine.Make(R"({"name": "Lost", "components": {"SafeArea": {}}})");
  engine.Step();

  // The reference turns empty once its object is destroyed, so it can be tested directly.
  EXPECT_FALSE(object);
  EXPECT_THAT(engine.Errors(), testing::ElementsAre("Cannot apply safe area - no RectTransform found on Lost"));
}

}  // namespace
