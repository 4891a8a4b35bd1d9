/*
 * Fills the buff and shop settings from asset data and looks up their rows. A card of the shop is
 * read in two steps: its subclass calls BuffConfig::Read for the shared part, then reads the
 * numbers of its own effect. BuffsConfig gathers the cards, the rarity looks and the prices, and
 * once it has been read its two getters search those vectors by type. Numbers are stored as read,
 * so their ranges have to be kept in the assets.
 */
#include "core/buffs/configs.h"

#include "common/utils/lookup.h"

namespace Core::Buffs {

void BuffTypeData::Read(Engine::AssetReader& in) {
  // The type alone does not identify a buff. Two buffs of one type share this value and differ in
  // the number read next.
  in.Required("BuffType", BuffType);
  in("BuffNumberInType", BuffNumberInType);
}

void BuffConfig::Read(Engine::AssetReader& in) {
  // This pair is the key that GetBuffConfig compares, so a card with the wrong pair is not found,
  // whatever else it holds.
  in.Required("_buffTypeData", BuffTypeData);
  in("_buffRarityType", BuffRarityType);
  in("_cost", Cost);
  in("_iconSprite", IconSprite);
  in("_description", Description);
}

ENGINE_CONFIG(MultiShotBuffConfig);

void MultiShotBuffConfig::Read(Engine::AssetReader& in) {
  // The override replaces the base method, so the shared part must be called by name. Without this
  // line the card would keep its initial type data, a cost of 0 and an empty description. The same
  // holds for the other subclasses below.
  BuffConfig::Read(in);
  in("_arrowCount", ArrowCount);
  // With the initial values, 2 extra volleys and 0.1 seconds, the last volley leaves 0.2 seconds
  // after the first.
  in("_delay", Delay);
}

ENGINE_CONFIG(DoubleArrowBuffConfig);

void DoubleArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_arrowCount", ArrowCount);
  in("_deltaPosition", DeltaPosition);
}

ENGINE_CONFIG(IceArrowBuffConfig);

void IceArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_turnsDuration", TurnsDuration);
  in("_slowDownPercent", SlowDownPercent);
}

ENGINE_CONFIG(FireArrowBuffConfig);

void FireArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_turnsDuration", TurnsDuration);
  in("_damagePercent", DamagePercent);
}

ENGINE_CONFIG(StunArrowBuffConfig);

void StunArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_turnsDuration", TurnsDuration);
  in("_chancePercent", ChancePercent);
}

ENGINE_CONFIG(ExplosiveArrowBuffConfig);

void ExplosiveArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_range", Range);
  in("_damagePercent", DamagePercent);
}

ENGINE_CONFIG(CritDamageBuffConfig);

void CritDamageBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_damageMultiplier", DamageMultiplier);
}

ENGINE_CONFIG(CritChanceBuffConfig);

void CritChanceBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_critChance", CritChance);
}

ENGINE_CONFIG(HitThroughBuffConfig);

void HitThroughBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_hitThroughCount", HitThroughCount);
}

ENGINE_CONFIG(HealBuffConfig);

void HealBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_healPercent", HealPercent);
}

ENGINE_CONFIG(VampireBuffConfig);

void VampireBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_vampirePercent", VampirePercent);
}

ENGINE_CONFIG(CharacterStatBuffConfig);

void CharacterStatBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_increasePercent", IncreasePercent);
}

ENGINE_CONFIG(LightningStrikeBuffConfig);

void LightningStrikeBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_chance", Chance);
  in("_damagePercent", DamagePercent);
}

ENGINE_CONFIG(AddTrapsBuffConfig);

void AddTrapsBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_count", Count);
}

ENGINE_CONFIG(KnockbackArrowBuffConfig);

void KnockbackArrowBuffConfig::Read(Engine::AssetReader& in) {
  BuffConfig::Read(in);
  in("_chance", Chance);
  in("_distance", Distance);
}

// Reads one row of RarityConfigsData. A row whose type stays None is not found under a real
// rarity.
void BuffRarityConfigData::Read(Engine::AssetReader& in) {
  in("_rarityType", RarityType);
  in("_backSprite", BackSprite);
  in("_iconBackSprite", IconBackSprite);
  in("_rarityBackSprite", RarityBackSprite);
  in("_name", Name);
}

ENGINE_CONFIG(ChooseBuffScreenBoughtUIAnimationConfig);

void ChooseBuffScreenBoughtUIAnimationConfig::Read(Engine::AssetReader& in) {
  in("_fadeInDuration", FadeInDuration);
  in("_moveDuration", MoveDuration);
  in("_scaleDuration", ScaleDuration);
  in("_scale", Scale);
  in("_afterMoveDelay", AfterMoveDelay);
  in("_fadeOutDuration", FadeOutDuration);
}

void BuffsConfig::Read(Engine::AssetReader& in) {
  ConfigWithUIAnimations::Read(in);
  in("_freeBuffChance", FreeBuffChance);
  in("_refreshBuffsCost", RefreshBuffsCost);
  // With the initial 50 for both cost and step, successive re-draws cost 50, 100, 150 and so on.
  in("_refreshBuffsCostStep", RefreshBuffsCostStep);
  in("_activeBuyButtonSprite", ActiveBuyButtonSprite);
  in("_inactiveBuyButtonSprite", InactiveBuyButtonSprite);
  in("_activeBuyButtonTextColor", ActiveBuyButtonTextColor);
  in("_inactiveBuyButtonTextColor", InactiveBuyButtonTextColor);
  in("_buffConfigs", BuffConfigs);
  in("_rarityConfigsData", RarityConfigsData);
  in("_tutorialBuffs", TutorialBuffs);
}

const BuffConfig* BuffsConfig::GetBuffConfig(BuffTypeData buffTypeData) const {
  // The search goes over BuffConfigs only, so a buff listed just in TutorialBuffs would not be
  // found.
  if (const BuffConfig* buff = Common::FindRow(BuffConfigs, &BuffConfig::BuffTypeData, buffTypeData)) return buff;
  // The miss is logged here because the message takes two values, the name of the type and the
  // number. The caller then gets null and has to check for it.
  Engine::Log::Error("Не удалось получить конфиг бафа по типу {0} и номером бафа в типе {1}",
                     Engine::EnumName(buffTypeData.BuffType), buffTypeData.BuffNumberInType);
  return nullptr;
}

const BuffRarityConfigData* BuffsConfig::GetBuffRarityConfigData(BuffRarityType type) const {
  // The row lives inside RarityConfigsData, so the pointer holds only while that vector is
  // unchanged.
  return Common::FindRowOrLog(RarityConfigsData, &BuffRarityConfigData::RarityType, type,
                              "Не удалось получить данные конфига редкости бафа по типу {0}");
}

}  // namespace Core::Buffs
