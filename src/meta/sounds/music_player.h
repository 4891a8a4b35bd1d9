#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace Meta::Sounds {

/// Two sources that take turns, so that one tune fades out while the next fades in.
class MusicPlayer : public Engine::Tracked {
 public:
  void Read(Engine::AssetReader& in);

  /// From its start, even when that clip is playing already.
  void PlayMusic(Engine::AudioClip clip, float volume, float delay);
  void StopMusic(Engine::AudioClip clip);
  void SetMute(bool value);

 private:
  void CrossFade(Engine::AudioClip clip, float volume);
  Engine::Tween Fade(Engine::AudioSource& source, float volume) const;

  Engine::Ref<Engine::AudioSource> _musicPlayer;
  Engine::Ref<Engine::AudioSource> _musicSecondPlayer;
  float _musicVolumeChangeTime = 1;  // seconds
  Engine::Tween _changeSeq;
};

}  // namespace Meta::Sounds
