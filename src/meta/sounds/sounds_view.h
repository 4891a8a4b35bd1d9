#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "meta/sounds/music_player.h"

namespace Meta::Sounds {

/// Every audio source of the game.
class SoundsView : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> SoundsPlayer;  // all one-shots overlap on it
  Sounds::MusicPlayer MusicPlayer;
  Sounds::MusicPlayer AmbientPlayer;
  std::vector<Engine::Ref<Engine::AudioSource>> LoopedPlayers;  // never empty; grows, and never shrinks

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Meta::Sounds
