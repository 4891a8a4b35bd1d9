/*
 * Reads the animations, texts and sprites shared by the hero and the enemies, and uses them to
 * play an animation or announce a headshot. The play methods find an animation's name by its type
 * and hand it to the skeleton they are given.
 */
#include "core/characters/configs.h"

#include "common/utils/lookup.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Core::Characters {

void CharacterAnimationConfigData::Read(Engine::AssetReader& in) {
  // Type and name are required: the first is the key of the lookup, the second is what the
  // skeleton is asked to play.
  in.Required("_animationType", AnimationType);
  in.Required("_animationName", AnimationName);
  in("_animationDuration", AnimationDuration);
}

void CharactersConfig::Read(Engine::AssetReader& in) {
  in("_headshotText", HeadshotText);
  in("_headshotTextDelay", HeadshotTextDelay);
  in("_attackAnimationKey", AttackAnimationKey);
  in("_pauseAttackAnimationKey", PauseAttackAnimationKey);
  in("_playerHealthFillSprite", PlayerHealthFillSprite);
  in("_enemyHealthFillSprite", EnemyHealthFillSprite);
  in("_animationConfigsData", AnimationConfigsData);
}

const CharacterAnimationConfigData* CharactersConfig::GetCharacterAnimationConfigData(
    CharacterAnimationType type) const {
  return Common::FindRowOrLog(AnimationConfigsData, &CharacterAnimationConfigData::AnimationType, type,
                              "Не удалось получить данные конфиг противника по типу {0}");
}

void CharactersConfig::Play(Engine::SkeletonAnimation& skeleton, CharacterAnimationType type) const {
  // A type added to the enum plays once unless it is named here too.
  const bool loops = type == CharacterAnimationType::Idle || type == CharacterAnimationType::Walk;
  // With no row the skeleton is left alone and keeps what it was playing.
  if (const auto* row = GetCharacterAnimationConfigData(type)) skeleton.SetAnimation(row->AnimationName, loops);
}

void CharactersConfig::PlayFlinch(Engine::SkeletonAnimation& skeleton) const {
  const auto* flinch = GetCharacterAnimationConfigData(CharacterAnimationType::TakeDamage);
  const auto* idle = GetCharacterAnimationConfigData(CharacterAnimationType::Idle);
  // Both rows are needed. A flinch without an idle behind it would leave the character with
  // nothing to go on to, so neither is played.
  if (!flinch || !idle) return;
  skeleton.SetAnimation(flinch->AnimationName, false);
  // The flinch's duration is the delay before idle starts: with 0.5 in the row, idle follows half
  // a second later.
  skeleton.AddAnimation(idle->AnimationName, true, flinch->AnimationDuration);
}

void CharactersConfig::ShowHeadshot(DamageTexts::IDamageTextSystem& damageTextSystem,
                                    DamageTexts::DamageTextType headshotType,
                                    const DamageTexts::DamageTextData& damageText) const {
  std::vector<DamageTexts::DamageTextData>& texts = damageTextSystem.GetFreeDamageTextsDataList();
  // The headshot text goes in first because the order of the list is the order of showing. It
  // takes the number's position, so both appear at the same spot.
  texts.push_back({.Text = HeadshotText, .Position = damageText.Position, .DamageTextType = headshotType});
  texts.push_back(damageText);
  damageTextSystem.ShowTexts(texts, HeadshotTextDelay);
}

}  // namespace Core::Characters
