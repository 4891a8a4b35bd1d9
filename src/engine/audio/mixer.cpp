#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Ceiling = 0.89f * 32767;  // a decibel is left for the sound card's resampler
constexpr float GainStepPerBlock = 0.2f;  // from silence to full in 10 ms
constexpr float LimiterRecoveryPerBlock = 0.015f;
constexpr std::size_t SameInstantFrames = Mixer::Rate / 40;

/// The greatest gain, up to 1, under which these samples stay below the ceiling.
float Headroom(std::span<const float> samples) {
  float peak = Ceiling;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Ceiling / peak;
}

}  // namespace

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
  _limited = _ahead;
  _handedOut = 0;
  _ahead.fill(0);
  {
    const std::scoped_lock lock(_mutex);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
      voice = voice->AddTo(_ahead) ? voice + 1 : _voices.erase(voice);
    }
  }

  // The gain at each edge between two blocks suits both of them, so the ramp from edge to edge suits the block.
  const float recovered = std::lerp(_limiterGain, 1.0f, LimiterRecoveryPerBlock);
  const float endGain = std::min({recovered, Headroom(_limited), Headroom(_ahead)});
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
