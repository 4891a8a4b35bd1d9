#pragma once

#include <string>
#include <vector>

#include "core/damage_texts/interfaces.h"
#include "engine/assets/config.h"
#include "engine/assets/sprite.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Core::Characters {

enum class CharacterAnimationType { None, Idle, Walk, Death, AttackMelee, AttackArcher, AttackThrowing, TakeDamage };

struct CharacterAnimationConfigData {
  CharacterAnimationType AnimationType = CharacterAnimationType::None;
  std::string AnimationName;
  float AnimationDuration = 0;  // seconds; only the flinch's is read

  void Read(Engine::AssetReader& in);
};

/// What the hero and the enemies have in common: their animations, their health bars and how a hit on them is told.
struct CharactersConfig : Engine::Config {
  std::string HeadshotText = "Headshot!";
  float HeadshotTextDelay = 0.2f;                 // seconds before the number follows
  std::string AttackAnimationKey = "attck";       // the event at which a blow lands or a shot leaves
  std::string PauseAttackAnimationKey = "pause";  // the event at which the hero holds his draw
  Engine::Sprite PlayerHealthFillSprite, EnemyHealthFillSprite;
  std::vector<CharacterAnimationConfigData> AnimationConfigsData;

  void Read(Engine::AssetReader& in) override;

  const CharacterAnimationConfigData* GetCharacterAnimationConfigData(CharacterAnimationType type) const;

  /// Idle and Walk loop; the others play once.
  void Play(Engine::SkeletonAnimation& skeleton, CharacterAnimationType type) const;
  /// TakeDamage, with Idle queued behind it.
  void PlayFlinch(Engine::SkeletonAnimation& skeleton) const;

  /// Shows the headshot text in the style of `headshotType`, and `damageText` a moment later.
  void ShowHeadshot(DamageTexts::IDamageTextSystem& damageTextSystem, DamageTexts::DamageTextType headshotType,
                    const DamageTexts::DamageTextData& damageText) const;
};

}  // namespace Core::Characters
