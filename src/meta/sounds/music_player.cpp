/*
 * Cross-fades between two sources: the one that is playing fades out and stops while the other
 * starts the new clip. The sources are picked when the delay ends, not when the music is asked
 * for.
 */
#include "meta/sounds/music_player.h"

#include <utility>

#include "common/utils/extensions.h"

namespace Meta::Sounds {

void MusicPlayer::Read(Engine::AssetReader& in) {
  in("musicPlayer", _musicPlayer);
  in("musicSecondPlayer", _musicSecondPlayer);
  in("musicVolumeChangeTime", _musicVolumeChangeTime);
}

void MusicPlayer::PlayMusic(Engine::AudioClip clip, float volume, float delay) {
  Common::MotionExtensions::DelayedCall(*this, delay, [this, clip, volume] { CrossFade(clip, volume); });
}

void MusicPlayer::StopMusic(Engine::AudioClip clip) {
  for (const auto& source : {_musicPlayer, _musicSecondPlayer}) {
    // Only a source that is playing this clip is faded, so a stop for any other tune does nothing.
    if (source->Clip != clip || !source->IsPlaying()) continue;
    Fade(*source, 0).OnComplete([source] { source->Stop(); });
    return;
  }
}

void MusicPlayer::SetMute(bool value) {
  _musicPlayer->Mute = value;
  _musicSecondPlayer->Mute = value;
}

void MusicPlayer::CrossFade(Engine::AudioClip clip, float volume) {
  // Finishes a change still under way, so that its outgoing source is stopped and free for the new
  // clip.
  _changeSeq.Complete();

  auto incoming = _musicPlayer;
  auto outgoing = _musicSecondPlayer;
  // With the first source playing, the second takes the new clip; with both idle, the first does.
  if (incoming->IsPlaying()) std::swap(incoming, outgoing);

  incoming->Clip = clip;
  incoming->Play();
  _changeSeq =
      Engine::Sequence(*this).Append(Fade(*outgoing, 0)).Join(Fade(*incoming, volume)).AppendCallback([outgoing] {
        outgoing->Stop();
      });
}

Engine::Tween MusicPlayer::Fade(Engine::AudioSource& source, float volume) const {
  return Engine::TweenField(source, source.Volume, volume, _musicVolumeChangeTime);
}

}  // namespace Meta::Sounds
