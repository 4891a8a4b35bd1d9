/*
 * Reads the rows that tell how each sound plays, and finds a row by its key for SoundsSystem.
 */
#include "meta/sounds/configs.h"

#include "common/utils/lookup.h"
#include "engine/core/random.h"
#include "meta/sounds/sounds_view.h"

namespace Meta::Sounds {

void SoundOptionsConfigData::Read(Engine::AssetReader& in) {
  in("_triggerKey", TriggerKey);
  in("_soundType", SoundType);
  in("_clip", _clip);
  in("_randomClips", _randomClips);
  in("_volume", Volume);
  in("_delay", Delay);
  // Rejects a row that could play nothing; a row of type None may stay without clips.
  if (SoundType != SoundType::None && !_clip && _randomClips.empty()) in.Fail("_clip", "a sound needs a clip");
}

Engine::AudioClip SoundOptionsConfigData::Clip() const {
  // A fixed clip wins over the random ones. With neither, the empty clip is returned, so Index is
  // not asked to pick from 0.
  if (_clip || _randomClips.empty()) return _clip;
  return _randomClips[Engine::Random::Cosmetic().Index(static_cast<int>(_randomClips.size()))];
}

void SoundsOptionsConfig::Read(Engine::AssetReader& in) {
  in.Required("_soundOptionsConfigsData", SoundOptionsConfigsData);
  in("_soundsViewTemplate", SoundsViewTemplate);
}

const SoundOptionsConfigData* SoundsOptionsConfig::GetSoundOptionsConfigData(SoundKey key) const {
  return Common::FindRowOrLog(SoundOptionsConfigsData, &SoundOptionsConfigData::TriggerKey, key,
                              "Не удалось получить конфига настроек звука по ключу {0}");
}

}  // namespace Meta::Sounds
