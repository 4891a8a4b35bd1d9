#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

// A sound card's resampler draws the wave between the samples, and its crests there can rise 3 dB above the samples
// themselves. So it is the wave, crests and all, that is held under a ceiling: a decibel below full scale, and 0.2 dB
// more, by which four points to a sample can miss a crest.
constexpr float Ceiling = 0.87f * 32767;
constexpr float GainStepPerBlock = 0.2f;  // from silence to full in 10 ms
constexpr float LimiterRecoveryPerBlock = 0.015f;
constexpr std::size_t SameInstantFrames = Mixer::Rate / 40;

constexpr std::size_t Reach = 8;          // frames on either side that a point between two frames is drawn from
constexpr std::size_t PointsBetween = 3;  // a quarter, a half and three quarters of the way to the next frame
using Kernel = std::array<float, 2 * Reach>;

/// The weights that draw each point between frames n and n + 1 from frames n + 1 - `Reach` to n + `Reach`: a sinc,
/// softened at its ends.
const std::array<Kernel, PointsBetween> Kernels = [] {
  std::array<Kernel, PointsBetween> kernels{};
  for (std::size_t point = 0; point < PointsBetween; ++point) {
    const double share = static_cast<double>(point + 1) / (PointsBetween + 1);
    double sum = 0;
    for (std::size_t tap = 0; tap < 2 * Reach; ++tap) {
      const double x = static_cast<double>(tap) + 1 - static_cast<double>(Reach) - share;
      const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / static_cast<double>(Reach));
      kernels[point][tap] = static_cast<float>(sinc * window);
      sum += sinc * window;
    }
    for (float& weight : kernels[point]) weight = static_cast<float>(weight / sum);
  }
  return kernels;
}();

}  // namespace

float Mixer::TruePeak(const Block& before, const Block& block, const Block& after) {
  // The block's frames, with `Reach` of each neighbour's at its ends.
  constexpr std::size_t Edge = 2 * Reach;  // samples
  std::array<float, 2 * (BlockFrames + 2 * Reach)> frames{};
  std::copy(before.end() - Edge, before.end(), frames.begin());
  std::copy(block.begin(), block.end(), frames.begin() + Edge);
  std::copy(after.begin(), after.begin() + Edge, frames.begin() + Edge + block.size());

  float peak = 0;
  for (const float sample : block) peak = std::max(peak, std::abs(sample));
  for (std::size_t frame = 0; frame < BlockFrames; ++frame) {  // and each point up to the next frame
    for (std::size_t side = 0; side < 2; ++side) {
      for (const Kernel& kernel : Kernels) {
        float point = 0;
        // The first tap is frame + 1 - Reach, which sits at frame + 1 in `frames`.
        for (std::size_t tap = 0; tap < kernel.size(); ++tap) {
          point += kernel[tap] * frames[2 * (frame + 1 + tap) + side];
        }
        peak = std::max(peak, std::abs(point));
      }
    }
  }
  return peak;
}

void Mixer::Play(Source source, const Recording& recording, float gain, bool loops) {
  const std::scoped_lock lock(_mutex);
  _voices.push_back({.Source = source, .Recording = &recording, .Gain = 0, .WantedGain = gain, .Loops = loops});
}

void Mixer::PlayOneShot(Source source, const Recording& recording, float gain, float volume) {
  const std::scoped_lock lock(_mutex);
  // Copies of a clip that start together are heard as one, only so much louder that all else would be turned down.
  for (Voice& voice : _voices) {
    if (voice.IsOneShot && voice.Source == source && voice.Recording == &recording && voice.Frame < SameInstantFrames) {
      return;
    }
  }
  _voices.push_back({.Source = source,
                     .Recording = &recording,
                     .Gain = gain,
                     .WantedGain = gain,
                     .Volume = volume,
                     .IsOneShot = true});
}

void Mixer::SetGain(Source source, float gain) {
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.Source == source) voice.WantedGain = gain;
  }
}

void Mixer::Stop(Source source) {
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.Source == source && !voice.IsOneShot) voice.Stop();
  }
}

void Mixer::StopAll(Source source) {
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.Source == source) voice.Stop();
  }
}

void Mixer::Render(std::span<std::int16_t> stream) {
  for (std::int16_t& sample : stream) {
    if (_handedOut == _limited.size()) MixNextBlock();
    sample = static_cast<std::int16_t>(_limited[_handedOut++]);
  }
}

void Mixer::MixNextBlock() {
  _limited = _next;
  _handedOut = 0;
  _next = _newest;
  _newest.fill(0);
  {
    const std::scoped_lock lock(_mutex);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
      voice = voice->AddTo(_newest) ? voice + 1 : _voices.erase(voice);
    }
  }

  // The gain at each edge between two blocks suits both of them, so the ramp from edge to edge suits the block.
  const float limitedPeak = std::exchange(_nextPeak, TruePeak(_limited, _next, _newest));
  const float recovered = std::lerp(_limiterGain, 1.0f, LimiterRecoveryPerBlock);
  const float endGain =
      std::min({recovered, Ceiling / std::max(Ceiling, limitedPeak), Ceiling / std::max(Ceiling, _nextPeak)});
  const float step = (endGain - _limiterGain) / static_cast<float>(_limited.size());
  for (std::size_t index = 0; index < _limited.size(); ++index) {
    _limited[index] *= _limiterGain + step * static_cast<float>(index);
  }
  _limiterGain = endGain;
}

void Mixer::Voice::Stop() {
  Source = nullptr;
  WantedGain = 0;
}

bool Mixer::Voice::AddTo(Block& block) {
  if (!Recording->IsReady) return Source != nullptr;
  // Opened here, on the sound card's thread, which alone decodes. A damaged file stays silent.
  if (!Recording->OggFile.empty() && !Stream) {
    Stream = VorbisStream::Open(Recording->OggFile);
    if (!Stream) return false;
  }

  const float endGain = std::clamp(WantedGain, Gain - GainStepPerBlock, Gain + GainStepPerBlock);
  const float step = (endGain - Gain) / BlockFrames;
  const std::size_t right = (Stream ? static_cast<std::size_t>(Stream->Channels()) : Recording->IsStereo ? 2 : 1) - 1;
  for (std::size_t index = 0; index < BlockFrames; ++index) {
    const std::int16_t* samples = NextFrame();
    if (!samples) return false;
    const float level = Volume * (Gain + step * static_cast<float>(index));
    block[2 * index] += level * static_cast<float>(samples[0]);
    block[2 * index + 1] += level * static_cast<float>(samples[right]);
  }
  Gain = endGain;
  return Source != nullptr || Gain > 0;
}

const std::int16_t* Mixer::Voice::NextFrame() {
  if (Stream) {
    ++Frame;
    return Stream->NextFrame(Loops);
  }
  const std::size_t channels = Recording->IsStereo ? 2 : 1;
  const std::size_t frameCount = Recording->Samples.size() / channels;
  if (Loops && Frame == frameCount) Frame = 0;
  return Frame == frameCount ? nullptr : &Recording->Samples[Frame++ * channels];
}

}  // namespace Engine
