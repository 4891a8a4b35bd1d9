#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Engine {

struct AudioClipAsset;

/// A sound shared by the whole application, or none. An asset names it by its path under "sounds/".
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(AudioClipAsset& asset) : _asset(&asset) {}

  explicit operator bool() const { return _asset != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  AudioClipAsset* _asset = nullptr;
};

void ReadValue(AssetReader& in, AudioClip& clip);

/// Plays one clip at a time, and any number of one-shots over it.
class AudioSource : public Component {
 public:
  AudioClip Clip;
  float Volume = 1;
  bool Mute = false;
  bool Loop = false;

  void Read(AssetReader& in) override;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(AudioClip clip, float volume);
};

}  // namespace Engine
