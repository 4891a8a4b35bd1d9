#pragma once

#include "meta/sounds/configs.h"
#include "meta/sounds/interfaces.h"

namespace Meta::Sounds {

/// Sends each sound to the sources of its type, and keeps the two mute switches.
class SoundsSystem final : public ISoundsSystem {
 public:
  explicit SoundsSystem(const SoundsOptionsConfig& soundsOptionsConfig) : _soundsOptionsConfig(soundsOptionsConfig) {}

  bool MuteSound() const override { return _muteSound; }
  bool MuteMusic() const override { return _muteMusic; }

  void Initialize() override;
  void PlaySound(SoundKey key) override;
  void PlaySound(const SoundOptionsConfigData& configData) override;
  void StopSound(SoundKey key) override;
  void SetMuteSound(bool value) override;
  void SetMuteMusic(bool value) override;

 private:
  struct WaitingLoop {
    Engine::AudioClip Clip;
    int Id;
  };

  void PlayLooped(Engine::AudioClip clip, float volume);
  void StopLooped(Engine::AudioClip clip);
  Engine::AudioSource& TakeIdleLoopedPlayer();

  const SoundsOptionsConfig& _soundsOptionsConfig;
  Engine::Ref<SoundsView> _soundsView;
  /// Delayed loops that have yet to start, so that a stop which comes first can call them off.
  std::vector<WaitingLoop> _waitingLoops;
  int _nextLoopId = 0;
  bool _muteSound = false;
  bool _muteMusic = false;
};

}  // namespace Meta::Sounds
