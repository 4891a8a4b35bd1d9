#pragma once

#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "meta/sounds/interfaces.h"

namespace Meta::Sounds {

class SoundsView;

enum class SoundType { None, Sound, Music, Ambient, Looped };

/// How one sound plays.
struct SoundOptionsConfigData {
  SoundKey TriggerKey = SoundKey::None;
  Sounds::SoundType SoundType = Sounds::SoundType::None;
  float Volume = 0.7f;
  float Delay = 0;  // seconds

  void Read(Engine::AssetReader& in);

  /// The fixed clip if there is one, else one of the random clips, picked anew at each call.
  Engine::AudioClip Clip() const;

 private:
  Engine::AudioClip _clip;
  std::vector<Engine::AudioClip> _randomClips;
};

struct SoundsOptionsConfig : Engine::Config {
  std::vector<SoundOptionsConfigData> SoundOptionsConfigsData;
  Engine::Template<SoundsView> SoundsViewTemplate;

  void Read(Engine::AssetReader& in) override;

  const SoundOptionsConfigData* GetSoundOptionsConfigData(SoundKey key) const;
};

}  // namespace Meta::Sounds
