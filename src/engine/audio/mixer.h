#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/vorbis_stream.h"

namespace Engine {

/// A clip at the mixer's rate: decoded whole, or, for a long tune, kept as its file and decoded as it plays. Another
/// thread fills it in; until it is ready, whatever plays it waits.
struct Recording {
  bool IsStereo = false;
  std::vector<std::int16_t> Samples;  // left and right in turn, when stereo
  std::string OggFile;                // instead of the samples
  std::atomic<bool> IsReady = false;
};

/// Adds up all that plays into one stereo stream that neither clips nor clicks: the sum is turned down just ahead of
/// a peak, also one that falls between two samples, and every change of volume is a short ramp. The game's thread gives
/// orders while the sound card's renders.
class Mixer {
 public:
  static constexpr int Rate = 32000;

  /// Whatever tells one source from another. It is never followed.
  using Source = const void*;

  // `gain` is the source's, and can be changed later; `volume` is the one-shot's own.
  void Play(Source source, const Recording& recording, float gain, bool loops);
  void PlayOneShot(Source source, const Recording& recording, float gain, float volume);
  void SetGain(Source source, float gain);
  /// Stops what `Play` started.
  void Stop(Source source);
  void StopAll(Source source);

  /// Fills `stream` with the next samples, left and right in turn.
  void Render(std::span<std::int16_t> stream);

 private:
  static constexpr std::size_t BlockFrames = 64;  // 2 ms; the limiter looks two blocks ahead
  using Block = std::array<float, 2 * BlockFrames>;

  struct Voice {
    Mixer::Source Source;  // null once stopped, while it fades
    const Engine::Recording* Recording;
    float Gain, WantedGain;
    float Volume = 1;
    bool Loops = false;
    bool IsOneShot = false;
    std::size_t Frame = 0;
    std::unique_ptr<VorbisStream> Stream{};  // of a tune that is decoded as it plays

    void Stop();
    /// False once it has nothing more to play.
    bool AddTo(Block& block);
    /// Null at the end.
    const std::int16_t* NextFrame();
  };

  void MixNextBlock();
  /// The highest crest of the block's wave, on its samples or between them.
  static float TruePeak(const Block& before, const Block& block, const Block& after);

  std::mutex _mutex;
  std::vector<Voice> _voices;
  Block _limited{};  // being handed out
  Block _next{};     // to be limited next
  Block _newest{};   // mixed last, so that the crests between `_next` and it are known
  float _nextPeak = 0;
  std::size_t _handedOut = _limited.size();
  float _limiterGain = 1;
};

}  // namespace Engine
