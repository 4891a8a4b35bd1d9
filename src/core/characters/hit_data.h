#pragma once

#include "core/characters/character_bone_view.h"

namespace Core::Characters {

/// One hit, as its target gets it. Shares and chances are fractions of 1, and durations are turns.
struct HitData {
  int Damage = 0;  // before the target's defense
  Engine::Ref<CharacterBoneView> Bone;
  CharacterBoneType BoneType = CharacterBoneType::None;
  int FreezeDuration = 0;
  float FreezePercent = 0;
  int BurnDuration = 0;
  int BurnDamage = 0;
  int StunDuration = 0;
  bool IsCrit = false;  // the roll succeeded; a headshot alone does not set it
  float VampirePercent = 0;
  float LightingStrikeChance = 0;
  float LightingStrikeDamagePercent = 0;
  float KnockbackChance = 0;
  float KnockbackDistance = 0;
  Engine::Vec2 HitPosition{0};
  Engine::Vec2 HitEulerAngle{0};  // a direction: where the blood flies

  bool IsHeadshot() const { return BoneType == CharacterBoneType::Head; }
};

/// Rolls for a critical hit, and gives the record's `Damage`, `BoneType` and `IsCrit`. A hit on the head deals the
/// critical damage whatever the roll.
HitData RollHit(int damage, float critChance, float critDamageMultiplier,
                CharacterBoneType boneType = CharacterBoneType::None);

}  // namespace Core::Characters
