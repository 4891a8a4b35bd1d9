/*
 * Plays and stops sounds by key: the key finds a config row, and the row's type picks the shared
 * one-shot source, one of the two music players, or a pooled loop source. Initialize must create
 * the view before anything is played, stopped or muted. Delayed loops stay listed until they
 * start, so that StopSound can cancel them. The mute flags are kept here and copied to the sources
 * they govern.
 */
#include "meta/sounds/sounds_system.h"

#include "common/utils/extensions.h"
#include "engine/core/log.h"
#include "meta/sounds/sounds_view.h"

namespace Meta::Sounds {

using Common::MotionExtensions::DelayedCall;

void SoundsSystem::Initialize() {
  // With no parent, the view outlives the loading scene.
  if (!_soundsView) _soundsView = _soundsOptionsConfig.SoundsViewTemplate.Instantiate();
}

void SoundsSystem::PlaySound(SoundKey key) {
  const SoundOptionsConfigData* row = _soundsOptionsConfig.GetSoundOptionsConfigData(key);
  if (!row) {
    Engine::Log::Error("Невозможно проиграть звук, т.к. не найдены настройки");
    return;
  }
  PlaySound(*row);
}

void SoundsSystem::PlaySound(const SoundOptionsConfigData& configData) {
  // Picked before the delay, so a random clip is settled at the request. The delayed calls keep
  // copies and do not need the row.
  const Engine::AudioClip clip = configData.Clip();
  const float volume = configData.Volume;
  switch (configData.SoundType) {
    case SoundType::Sound:
      DelayedCall(*this, configData.Delay, [=, this] { _soundsView->SoundsPlayer->PlayOneShot(clip, volume); });
      break;
    case SoundType::Music: _soundsView->MusicPlayer.PlayMusic(clip, volume, configData.Delay); break;
    case SoundType::Ambient: _soundsView->AmbientPlayer.PlayMusic(clip, volume, configData.Delay); break;
    case SoundType::Looped: {
      // The id tells apart loops of one clip: with 0 and 1 waiting, a stop removes 0, whose timer
      // then erases nothing and stays silent, while 1 still plays.
      const int id = _nextLoopId++;
      _waitingLoops.push_back({clip, id});
      DelayedCall(*this, configData.Delay, [=, this] {
        if (std::erase_if(_waitingLoops, [id](const WaitingLoop& loop) { return loop.Id == id; })) {
          PlayLooped(clip, volume);
        }
      });
      break;
    }
    case SoundType::None: break;
  }
}

void SoundsSystem::StopSound(SoundKey key) {
  const SoundOptionsConfigData* row = _soundsOptionsConfig.GetSoundOptionsConfigData(key);
  if (!row) {
    Engine::Log::Error("Невозможно остановить звук, т.к. не найдены настройки");
    return;
  }
  switch (row->SoundType) {
    case SoundType::Music: _soundsView->MusicPlayer.StopMusic(row->Clip()); break;
    case SoundType::Ambient: _soundsView->AmbientPlayer.StopMusic(row->Clip()); break;
    case SoundType::Looped: StopLooped(row->Clip()); break;
    // One-shots share a single source, so stopping it would cut off the others too.
    case SoundType::Sound:
    case SoundType::None: break;
  }
}

void SoundsSystem::SetMuteSound(bool value) {
  _muteSound = value;
  _soundsView->SoundsPlayer->Mute = value;
  for (const auto& source : _soundsView->LoopedPlayers) source->Mute = value;
}

void SoundsSystem::SetMuteMusic(bool value) {
  _muteMusic = value;
  _soundsView->MusicPlayer.SetMute(value);
  _soundsView->AmbientPlayer.SetMute(value);
}

void SoundsSystem::PlayLooped(Engine::AudioClip clip, float volume) {
  Engine::AudioSource& source = TakeIdleLoopedPlayer();
  source.Clip = clip;
  source.Volume = volume;
  source.Play();
}

// A stop undoes the oldest play of the clip: the one that sounds, or else the one still waiting for its delay.
void SoundsSystem::StopLooped(Engine::AudioClip clip) {
  for (const auto& source : _soundsView->LoopedPlayers) {
    if (source->Clip != clip || !source->IsPlaying()) continue;
    source->Stop();
    return;
  }
  // Loops are listed in the order of their requests, so the first match is the oldest.
  const auto waiting = std::ranges::find(_waitingLoops, clip, &WaitingLoop::Clip);
  if (waiting != _waitingLoops.end()) _waitingLoops.erase(waiting);
}

Engine::AudioSource& SoundsSystem::TakeIdleLoopedPlayer() {
  auto& pool = _soundsView->LoopedPlayers;
  for (const auto& source : pool) {
    if (!source->IsPlaying()) return *source;
  }
  // With all sources busy, the pool grows by one modelled on its first, which is why it must not
  // be empty.
  const Engine::AudioSource& first = *pool.front();
  auto& copy = Engine::Object::Create(first.Owner().Name(), first.Owner().Parent())->Add<Engine::AudioSource>();
  copy.Loop = first.Loop;
  // SetMuteSound has reached only the sources that existed then, so a new one takes the flag here.
  copy.Mute = _muteSound;
  pool.emplace_back(&copy);
  return copy;
}

}  // namespace Meta::Sounds
