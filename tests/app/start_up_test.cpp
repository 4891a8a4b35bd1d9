/*
 * Covers starting the game, both well and badly. One test samples the loading screen until it goes
 * away, then checks the numbers it collected and the state left behind. The other breaks one asset
 * at a time and expects start-up to fail with a single error that points at the cause.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/test_game.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestGame;

TEST(StartUp, TheBarClimbsToAHundredOverAGameThatCannotBeTouchedYet) {
  TestGame game({.WaitsForLoading = false});
  std::vector<int> percents;
  bool sawButtonsBehind = false;

  ASSERT_TRUE(game.WaitUntil(
      [&] {
        // Another screen on top means loading is over, which ends the wait; 11 is the limit for
        // getting there.
        if (game.TopScreen() != "LoadingScreen") return true;
        for (const auto& text : game.Texts()) {
          // "Loading " is 8 characters long, so "Loading 42" adds 42.
          if (text.Text.starts_with("Loading ")) percents.push_back(std::stoi(text.Text.substr(8)));
        }
        for (const auto& button : game.Buttons()) {
          sawButtonsBehind = true;
          EXPECT_FALSE(button.Reachable) << button.Path;
        }
        return false;
      },
      11));

  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(percents));
  // Without this the reachability check could pass simply because no button was ever seen.
  EXPECT_TRUE(sawButtonsBehind);
  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
  EXPECT_EQ(Engine::Scenes::LoadedCount(), 1);
  EXPECT_THAT(game.Errors(), ElementsAre());
}

TEST(StartUp, ABrokenAssetIsOneErrorThatNamesTheFileAndTheKey) {
  // Each case holds a file, a patch laid over it and the key the error must name. The last one
  // breaks a component deep inside the scene.
  const std::array<std::string, 3> cases[] = {
      {"configs/tutorial_config", R"({"_topPositionY": "high"})", "_topPositionY"},
      {"configs/screens_config", R"({"_screenTemplates": ["screens/game_screen"]})", "_screenTemplates"},
      {"scenes/game", R"({"components": null})", "components"},
      {"scenes/game", R"({"children": {"MainCamera": {"components": {"CameraBrain": null}}}})", "CameraBrain"},
  };
  for (const auto& [file, patch, key] : cases) {
    TestGame game({.Patches = {{file, patch}}, .WaitsForLoading = false});

    game.Wait(12);

    EXPECT_TRUE(game.App().HasFailed()) << key;
    // ElementsAre with one matcher also demands that there is exactly one error, so follow-up
    // errors fail the test.
    EXPECT_THAT(game.Errors(), ElementsAre(AllOf(HasSubstr(file + ".json"), HasSubstr(key))));
  }
}

}  // namespace
