/*
 * Loads a clip the first time its name is asked for and finds it in a map from then on. A new clip
 * has its length and channels read from its file, and the speaker is then given the entry's
 * recording to fill in. When there is no speaker the clip still has its length, but its recording
 * is never filled.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/assets/config.h"
#include "engine/audio/ogg_info.h"
#include "engine/audio/speaker.h"

namespace Engine {
namespace {

/// Longer clips are decoded as they play. Tunes last most of a minute; the longest jingle, a few seconds.
constexpr double LongestDecodedClip = 20;

}  // namespace

Audio::Audio(SoundOutput output) : _output(output) {}

Audio::~Audio() = default;

const AudioClipAsset& Audio::LoadClip(const AssetReader& in) {
  const std::string& name = in.AsString();
  if (const auto known = _clips.find(name); known != _clips.end()) return known->second;

  const std::string file = "sounds/" + name + ".ogg";
  const std::string path = FindAssetFile(in, file);
  const std::optional<OggInfo> info = ReadOggInfo(path);
  if (!info) in.Fail(file + " is not a whole Ogg Vorbis file");

  // Adding to a map moves none of its entries, so the pointers that the decoder, the voices and
  // each `AudioClip` hold stay good as more clips load.
  AudioClipAsset& clip = _clips[name];
  clip.Name = name;
  clip.Seconds = info->Seconds;
  clip.Recording.IsStereo = info->Channels > 1;
  // The exchange lets the first clip alone try to open the output: a machine that has no sound is
  // not asked again.
  if (!std::exchange(_hasOpened, true) && _output != SoundOutput::None) {
    _speaker = _output == SoundOutput::Card ? Speaker::Open() : Speaker::OpenWithoutCard();
  }
  if (_speaker) _speaker->Decode(path, clip.Recording, clip.Seconds > LongestDecodedClip);
  return clip;
}

Mixer* Audio::Output() const { return _speaker ? &_speaker->Input() : nullptr; }

}  // namespace Engine
