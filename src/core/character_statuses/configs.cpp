/*
 * Loads the table of character statuses from assets and finds a status's row by its type. The
 * config reads its list of rows, and each row reads its own icon and sounds. Callers then look a
 * row up by type.
 */
#include "core/character_statuses/configs.h"

#include "common/utils/lookup.h"
#include "core/character_statuses/character_statuses_panel.h"

namespace Core::CharacterStatuses {

void CharacterStatusConfigData::Read(Engine::AssetReader& in) {
  // The lookup goes by this field, so it is the one read as required.
  in.Required("_statusType", StatusType);
  in("_iconSprite", IconSprite);
  in("_applySoundConfigData", ApplySoundConfigData);
  in("_processSoundConfigData", ProcessSoundConfigData);
  in("_useApplySoundToProcess", UseApplySoundToProcess);
}

void CharacterStatusesConfig::Read(Engine::AssetReader& in) {
  in("_characterStatusElementTemplate", CharacterStatusElementTemplate);
  in("_statuses", Statuses);
}

const CharacterStatusConfigData* CharacterStatusesConfig::GetCharacterStatusConfigData(CharacterStatusType type) const {
  // With no row for the type the miss is logged and the result is null, so callers must check it.
  return Common::FindRowOrLog(Statuses, &CharacterStatusConfigData::StatusType, type,
                              "Не удалось получить данные конфига статуса персонажа с типом {0}");
}

}  // namespace Core::CharacterStatuses
