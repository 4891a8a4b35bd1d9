/*
 * Loads the effect rows and the arrow trail's look from an asset and serves them to callers. Spawn
 * asks GetEffectTemplate, which asks GetEffectConfigData, so a missing type is handled at one
 * place and reaches Spawn as an empty template.
 */
#include "core/effects/configs.h"

#include "common/utils/lookup.h"
#include "engine/render/trail_renderer.h"

namespace Core::Effects {

void EffectConfigData::Read(Engine::AssetReader& in) {
  in("_effectType", EffectType);
  in("_effectTemplate", EffectTemplate);
}

void EffectsConfig::Read(Engine::AssetReader& in) {
  in("_arrowTrailStartColor", ArrowStartTrailColor);
  in("_arrowTrailEndColor", ArrowEndTrailColor);
  in("_arrowTrailTime", ArrowTrailTime);
  in("_arrowTrailStartWidth", ArrowTrailStartWidth);
  in("_effectConfigsData", EffectConfigsData);
}

const EffectConfigData* EffectsConfig::GetEffectConfigData(EffectType type) const {
  return Common::FindRowOrLog(EffectConfigsData, &EffectConfigData::EffectType, type,
                              "Не удалось получить данные конфига эффекта по типу {0}");
}

Engine::Template<> EffectsConfig::GetEffectTemplate(EffectType type) const {
  const EffectConfigData* row = GetEffectConfigData(type);
  // The null row is turned into an empty template here, so that Spawn can call Instantiate without
  // a check.
  return row ? row->EffectTemplate : Engine::Template<>();
}

Engine::Ref<Engine::Object> EffectsConfig::Spawn(EffectType type, Engine::Object& parent) const {
  return GetEffectTemplate(type).Instantiate(&parent);
}

// Copies the values once, so a trail has to be passed in again to pick up a later change of the
// config.
void EffectsConfig::ApplyArrowTrail(Engine::TrailRenderer& trail) const {
  trail.StartColor = ArrowStartTrailColor;
  trail.EndColor = ArrowEndTrailColor;
  trail.Time = ArrowTrailTime;
  trail.StartWidth = ArrowTrailStartWidth;
}

}  // namespace Core::Effects
