/*
 * Taps through the settings screen as it opens over the menu, checking that the music and sound
 * switches are independent and outlast a relaunch.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace {

using Core::Storage::MetaStorageData;
using testing::ElementsAre;

TEST(Settings, EachSwitchMutesItsOwnKindAndIsRemembered) {
  Testing::TestGame game;
  game.TapButton("SettingsButton");
  EXPECT_FALSE(game.Shows("Off"));

  game.TapButton("MusicSwitcher/SwitchButton");
  EXPECT_TRUE(game.Services().Sounds.MuteMusic());
  EXPECT_FALSE(game.Services().Sounds.MuteSound());

  game.Relaunch();
  game.TapButton("SettingsButton");
  EXPECT_TRUE(game.Services().Sounds.MuteMusic());
  EXPECT_TRUE(game.Shows("Off"));

  // Turning music back on while sound goes off leaves the two opposite, so a switch wired to the
  // wrong field would show.
  game.TapButton("MusicSwitcher/SwitchButton");
  game.TapButton("SoundSwitcher/SwitchButton");
  EXPECT_FALSE(game.Saved<MetaStorageData>().MuteMusic);
  EXPECT_TRUE(game.Saved<MetaStorageData>().MuteSound);
  EXPECT_TRUE(game.Services().Sounds.MuteSound());
}

TEST(Settings, OpenOverTheMenuWithNoRunToAbandon) {
  Testing::TestGame game;

  game.TapButton("SettingsButton");

  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen", "SettingsScreen"));
  EXPECT_FALSE(game.FindButton("AbandonRunButton"));
  // JourneyScreen is still in the list below the settings, yet its button must not be found while
  // they cover it.
  EXPECT_FALSE(game.FindButton("StartLevelButton"));
  game.TapButton("CloseButton");
  EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
}

}  // namespace
