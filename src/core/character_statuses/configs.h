/*
 * Holds, for each status type, the icon and the sounds that go with it, and the template from
 * which status elements are made. Lookups hand out a pointer to a row, and the row itself decides
 * which sound to play on a tick.
 */
#pragma once

#include <vector>

#include "core/character_statuses/character_status.h"
#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "meta/sounds/configs.h"

namespace Core::CharacterStatuses {

class CharacterStatusElement;

struct CharacterStatusConfigData {
  CharacterStatusType StatusType = CharacterStatusType::None;
  Engine::Sprite IconSprite;
  Meta::Sounds::SoundOptionsConfigData ApplySoundConfigData;    // when a hit sets the status
  Meta::Sounds::SoundOptionsConfigData ProcessSoundConfigData;  // whenever it acts
  // When set, ProcessSoundConfigData is ignored and both moments share one sound.
  bool UseApplySoundToProcess = false;

  void Read(Engine::AssetReader& in);

  // Returns a reference into this row, so it must not outlive the row.
  const Meta::Sounds::SoundOptionsConfigData& TickSound() const {
    return UseApplySoundToProcess ? ApplySoundConfigData : ProcessSoundConfigData;
  }
};

struct CharacterStatusesConfig : Engine::Config {
  Engine::Template<CharacterStatusElement> CharacterStatusElementTemplate;
  std::vector<CharacterStatusConfigData> Statuses;

  void Read(Engine::AssetReader& in) override;

  const CharacterStatusConfigData* GetCharacterStatusConfigData(CharacterStatusType type) const;
};

}  // namespace Core::CharacterStatuses
