#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/platform/files.h"
#include "engine/platform/window.h"

namespace Engine {
namespace {

using Samples = std::vector<std::int16_t>;

class MixerTest : public testing::Test {
 protected:
  /// One second of a mono sine, which starts `lag` radians late.
  Recording& Tone(double hertz, double height, double lag = 0) {
    Recording& recording = _recordings.emplace_back();
    for (int frame = 0; frame < Mixer::Rate; ++frame) {
      const double phase = 2 * std::numbers::pi * hertz * frame / Mixer::Rate + lag;
      recording.Samples.push_back(static_cast<std::int16_t>(height * std::sin(phase)));
    }
    recording.IsReady = true;
    return recording;
  }

  /// Kept as its file, the way the game keeps its tunes.
  Recording& Tune(std::string file) {
    Recording& recording = _recordings.emplace_back();
    recording.OggFile = std::move(file);
    recording.IsStereo = true;
    recording.IsReady = true;
    return recording;
  }

  static std::string TuneFile() { return Files::ReadText(ProgramFolder() / "assets/sounds/music_lobby.ogg"); }

  /// The left side of the next stretch of sound.
  Samples Listen(double seconds) {
    Samples stereo(2 * static_cast<std::size_t>(seconds * Mixer::Rate));
    mixer.Render(stereo);
    Samples left;
    for (std::size_t index = 0; index < stereo.size(); index += 2) left.push_back(stereo[index]);
    heard.insert(heard.end(), left.begin(), left.end());
    return left;
  }

  static int Peak(const Samples& samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max<int>(-least, most);
  }

  Mixer mixer;
  Samples heard;
  const int music = 0, effects = 0;  // their addresses name two sources

 private:
  std::deque<Recording> _recordings;
};

TEST_F(MixerTest, TwentyHitsAtOnceDoNotClipAndTheMusicComesBack) {
  mixer.Play(&music, Tone(220, 8000), 1, true);
  Listen(0.1);
  for (int hit = 0; hit < 20; ++hit) mixer.PlayOneShot(&effects, Tone(400 + hit * 7, 30000), 1, 1);

  const Samples fight = Listen(1);
  const int peak = Peak(fight);
  EXPECT_GT(peak, 25000);
  EXPECT_LT(peak, 30000);
  const auto isFlatTop = [&](int a, int b) { return std::abs(a) == peak && a == b; };
  EXPECT_EQ(std::ranges::adjacent_find(fight, isFlatTop), fight.end());

  Listen(1);
  EXPECT_NEAR(Peak(Listen(0.1)), 8000, 20);
}

TEST_F(MixerTest, TheCrestsBetweenSamplesAlsoStayADecibelBelowFullScale) {
  // At a quarter of the rate, the samples of a tone that lags an eighth of a turn all miss its crests by 3 dB.
  constexpr double Quarter = Mixer::Rate / 4.0;
  for (int copy = 0; copy < 2; ++copy) mixer.Play(&music, Tone(Quarter, 30000, std::numbers::pi / 4), 1, false);
  Listen(0.5);

  const Samples held = Listen(0.1);
  double highest = 0, lowest = 1e9;
  for (std::size_t index = 0; index + 1 < held.size(); ++index) {
    // A quarter turn apart, two samples of a sine are its sine and cosine.
    const double crest = std::hypot(held[index], held[index + 1]);
    highest = std::max(highest, crest);
    lowest = std::min(lowest, crest);
  }
  EXPECT_LT(highest, 32767 * std::pow(10, -1 / 20.0));
  EXPECT_GT(lowest, 32767 * std::pow(10, -1.5 / 20.0)) << "turned down no further than it must";
}

TEST_F(MixerTest, LoopingMutingAndStoppingMakeNoClick) {
  mixer.Play(&music, Tone(100, 20000), 1, true);
  Listen(1.5045);  // past the loop's seam, and on a crest
  mixer.SetGain(&music, 0);
  Listen(0.05);
  EXPECT_EQ(Peak(Listen(0.05)), 0);
  mixer.SetGain(&music, 1);
  EXPECT_NEAR(Peak(Listen(0.1)), 20000, 20);
  mixer.Stop(&music);
  Listen(0.05);
  EXPECT_EQ(Peak(Listen(0.05)), 0);

  // The tone itself moves by 393 from one sample to the next.
  EXPECT_EQ(std::ranges::adjacent_find(heard, [](int a, int b) { return std::abs(a - b) > 460; }), heard.end());
}

TEST_F(MixerTest, CopiesOfAClipOverlapUnlessTheyStartTogether) {
  const Recording& hit = Tone(100, 5000);
  for (int copy = 0; copy < 3; ++copy) mixer.PlayOneShot(&effects, hit, 1, 1);
  EXPECT_NEAR(Peak(Listen(0.1)), 5000, 20);

  mixer.PlayOneShot(&effects, hit, 1, 0.5f);
  EXPECT_NEAR(Peak(Listen(0.1)), 7500, 20);
}

TEST_F(MixerTest, AClipThatIsStillBeingDecodedPlaysWholeOnceItIsReady) {
  Recording& tune = Tone(100, 5000);
  tune.IsReady = false;
  mixer.Play(&music, tune, 1, false);
  EXPECT_EQ(Peak(Listen(2)), 0);

  tune.IsReady = true;
  Listen(0.95);
  EXPECT_NEAR(Peak(Listen(0.1)), 5000, 20);
  EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST_F(MixerTest, ATuneDecodedAsItPlaysLoopsWithoutASeam) {
  const Recording& tune = Tune(TuneFile());
  Samples whole;
  for (auto stream = VorbisStream::Open(tune.OggFile); const std::int16_t* frame = stream->NextFrame(false);) {
    whole.push_back(frame[0]);
  }
  ASSERT_GT(whole.size(), 40 * Mixer::Rate);

  mixer.Play(&music, tune, 0.5f, true);
  const Samples played = Listen(1.5 * static_cast<double>(whole.size()) / Mixer::Rate);
  constexpr std::size_t LookAhead = 128;  // frames that the limiter holds back
  std::size_t wrong = 0;
  for (std::size_t frame = Mixer::Rate / 50; frame < played.size(); ++frame) {  // once it has faded in
    wrong += std::abs(played[frame] - whole[(frame - LookAhead) % whole.size()] / 2) > 1;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(MixerTest, ADamagedTunePlaysWhatItCanThenStops) {
  const std::string file = TuneFile();
  mixer.Play(&music, Tune(file.substr(0, file.size() / 2)), 1, false);
  EXPECT_GT(Peak(Listen(1)), 1000);
  Listen(30);
  EXPECT_EQ(Peak(Listen(0.1)), 0);

  mixer.Play(&music, Tune(file.substr(file.size() / 2)), 1, true);
  EXPECT_EQ(Peak(Listen(1)), 0);
}

}  // namespace
}  // namespace Engine
