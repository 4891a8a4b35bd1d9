/*
 * Turns a source's state into orders for the mixer, which knows the source's voices by its
 * address. Whether a clip plays is reckoned from the clock and the clip's length and not asked of
 * the mixer, so it comes out the same when `Output` is null.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/time.h"

namespace Engine {

void ReadValue(AssetReader& in, AudioClip& clip) { clip = AudioClip(Audio::Get().LoadClip(in)); }

ENGINE_COMPONENT(AudioSource);

void AudioSource::Read(AssetReader& in) {
  in("volume", Volume);
  in("loop", Loop);
}

// Brings changes of `Volume` and `Mute` to voices that already play, one-shots included.
void AudioSource::LateUpdate(float) {
  if (Mixer* mixer = Audio::Get().Output()) mixer->SetGain(this, Gain());
}

void AudioSource::OnDisable() {
  _endTime = 0;
  if (Mixer* mixer = Audio::Get().Output()) mixer->StopAll(this);
}

void AudioSource::Play() {
  // Comes before the checks, so a source with no clip still ends its last one.
  Stop();
  if (!Clip || !IsLive()) return;
  const AudioClipAsset& asset = *Clip._asset;
  // A clip of 3 seconds started at 10 ends at 13; a looping one plays until `Stop` sets the end
  // back to 0.
  _endTime = Loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + asset.Seconds;
  Report(JournalKind::Sound, asset.Name);
  if (Mixer* mixer = Audio::Get().Output()) mixer->Play(this, asset.Recording, Gain(), Loop);
}

void AudioSource::Stop() {
  _endTime = 0;
  if (Mixer* mixer = Audio::Get().Output()) mixer->Stop(this);
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < _endTime; }

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
  if (!clip || !IsLive()) return;
  Report(JournalKind::Sound, clip._asset->Name);
  if (Mixer* mixer = Audio::Get().Output()) mixer->PlayOneShot(this, clip._asset->Recording, Gain(), volume);
}

}  // namespace Engine
