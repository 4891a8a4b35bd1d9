/*
 * Loads the settings of the floating damage texts and of the names for series of kills, and finds
 * rows in both. Texts are looked up by type and series by number of kills. Either lookup can give
 * null, which callers must handle.
 */
#include "core/damage_texts/configs.h"

#include "common/utils/lookup.h"
#include "core/damage_texts/damage_text_panel.h"

namespace Core::DamageTexts {
namespace {

// Shared by both lookups, so {0} may be a text type or a number of kills.
constexpr std::string_view MissingRowMessage = "Не удалось получить данные текста урона по типу {0}";
constexpr int LeastNamedKillCount = 3;

}  // namespace

void DamageTextTypedConfigData::Read(Engine::AssetReader& in) {
  // The key of the lookup, and so the one required field of the row.
  in.Required("_damageTextType", DamageTextType);
  in("_textColor", TextColor);
  in("_textScale", TextScale);
}

void DamageTextConfig::Read(Engine::AssetReader& in) {
  in("_damageTextPanelTemplate", DamageTextPanel);
  in("_extraDeltaStartPosition", ExtraDeltaStartPosition);
  in("_deltaMove", DeltaMove);
  in("_scaleInDuration", ScaleInDuration);
  in("_moveDuration", MoveDuration);
  in("_fadeOutDuration", FadeOutDuration);
  in("_deltaStartPosition", DeltaStartPosition);
  in("_damageTextTypedConfigsData", DamageTextTypedConfigsData);
}

const DamageTextTypedConfigData* DamageTextConfig::GetDamageTextConfigData(DamageTextType type) const {
  return Common::FindRowOrLog(DamageTextTypedConfigsData, &DamageTextTypedConfigData::DamageTextType, type,
                              MissingRowMessage);
}

void MultiKillConfigData::Read(Engine::AssetReader& in) {
  in("_killCount", KillCount);
  in("_name", Name);
}

void MultiKillCounterConfig::Read(Engine::AssetReader& in) {
  in("_killCountDelay", KillCountDelay);
  in("_multiKillConfigsData", MultiKillConfigsData);
}

const MultiKillConfigData* MultiKillCounterConfig::GetDamageTextConfigData(int count) const {
  // Short series are looked up without logging. With no rows at all, a count of 2 gives a silent
  // null, while 3 gives null and an error in the log.
  if (count < LeastNamedKillCount) return Common::FindRow(MultiKillConfigsData, &MultiKillConfigData::KillCount, count);
  return Common::FindRowOrLog(MultiKillConfigsData, &MultiKillConfigData::KillCount, count, MissingRowMessage);
}

}  // namespace Core::DamageTexts
