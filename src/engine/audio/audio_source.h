#pragma once

#include "engine/scene/object.h"

namespace Engine {

struct AudioClipAsset;

/// A sound shared by the whole application, or none. An asset names it by its path under "sounds/".
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(const AudioClipAsset& asset) : _asset(&asset) {}

  explicit operator bool() const { return _asset != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSource;
  const AudioClipAsset* _asset = nullptr;
};

void ReadValue(AssetReader& in, AudioClip& clip);

/// Plays one clip at a time, and any number of one-shots over it. It keeps time by the game's unscaled clock, so it
/// behaves the same with no sound card. Each clip that starts is named in the journal, muted or not.
class AudioSource : public Component {
 public:
  AudioClip Clip;     // counts from the next `Play`
  float Volume = 1;   // "volume"
  bool Mute = false;  // silences the source, which plays on
  bool Loop = false;  // "loop": counts from the next `Play`

  void Read(AssetReader& in) override;
  void LateUpdate(float) override;
  void OnDisable() override;

  /// From the clip's start, in place of what the last `Play` started.
  void Play();
  /// Leaves the one-shots alone.
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(AudioClip clip, float volume);

 private:
  float Gain() const { return Mute ? 0 : Volume; }

  double _endTime = 0;
};

}  // namespace Engine
