/*
 * Plays clips through an AudioSource in a headless engine and checks how long they last, that a
 * recording comes out the same each time and how loading fails. ClipConfig gets its clip the way a
 * config does, from a JSON patch that names the sound.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/config.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "support/headless.h"

namespace Engine {
namespace {

struct ClipConfig : Config {
  AudioClip Clip;

  void Read(AssetReader& in) override { in("clip", Clip); }
};

TEST(AudioSource, WithNoSoundCardAClipLastsItsLengthInRealTime) {
  Testing::Headless engine({.Patches = {{"fanfare", R"({"clip": "win"})"}}});  // 3.4 s
  auto& source = Object::Create("Source")->Add<AudioSource>();
  source.Clip = LoadConfig<ClipConfig>("fanfare").Clip;
  Time::SetScale(3);

  source.Play();
  // If the clip followed the scaled time, it would be over after 3.4 / 3 = 1.13 s; it has to last
  // past 3.3 and end before 3.5.
  engine.Wait(3.3f);
  EXPECT_TRUE(source.IsPlaying());
  engine.Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.Loop = true;
  source.Play();
  engine.Wait(5);
  EXPECT_TRUE(source.IsPlaying());
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // One entry for each call of Play; the loop's return to the start adds none.
  EXPECT_THAT(engine.Reported(JournalKind::Sound), testing::ElementsAre("win", "win"));
}

TEST(AudioSource, ARecordedGameIsHeardFromItsFirstFrameAndTheSameEachTime) {
  std::vector<std::vector<std::int16_t>> recordings;
  for (int take = 0; take < 2; ++take) {
    Testing::Headless engine({.Patches = {{"fanfare", R"({"clip": "win"})"}}, .RecordsSound = true});
    auto& source = Object::Create("Source")->Add<AudioSource>();
    source.Clip = LoadConfig<ClipConfig>("fanfare").Clip;
    source.Play();
    engine.Step();
    // Room for a tenth of a second, with two samples to a frame, left and right.
    std::vector<std::int16_t>& heard = recordings.emplace_back(2 * Mixer::Rate / 10);
    ASSERT_NE(Audio::Get().Output(), nullptr);
    Audio::Get().Output()->Render(heard);
  }
  EXPECT_GT(std::ranges::max(recordings[0]), 1000);
  EXPECT_EQ(recordings[0], recordings[1]);
}

TEST(AudioSource, AMissingOrBrokenClipIsAnAssetErrorThatNamesIt) {
  const Testing::TemporaryFolder assets;
  std::filesystem::create_directory(assets.Path() / "sounds");
  // Both files exist, one empty and one not Ogg, so unlike the missing one they fail only when
  // read as sound.
  std::ofstream(assets.Path() / "sounds/empty.ogg").flush();
  std::ofstream(assets.Path() / "sounds/text.ogg") << std::string(100, 'x');

  for (const std::string name : {"missing", "empty", "text"}) {
    Testing::Headless engine({.Assets = assets.Path(), .Patches = {{"row", R"({"clip": ")" + name + "\"}"}}});
    EXPECT_THAT([] { LoadConfig<ClipConfig>("row"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("sounds/" + name + ".ogg")));
  }
}

}  // namespace
}  // namespace Engine
