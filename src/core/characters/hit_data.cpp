/*
 * Turns an attacker's damage and crit stats into a hit record.
 */
#include "core/characters/hit_data.h"

#include "common/utils/saturate.h"
#include "engine/core/random.h"

namespace Core::Characters {

HitData RollHit(int damage, float critChance, float critDamageMultiplier, CharacterBoneType boneType) {
  HitData hit{.Damage = damage, .BoneType = boneType, .IsCrit = Engine::Random::Value() <= critChance};
  // The multiplier is applied once even if both conditions hold: 40 damage at 1.5 gives 60 for a
  // crit, a headshot or both.
  if (hit.IsCrit || hit.IsHeadshot()) hit.Damage = Common::ScaleInt(damage, critDamageMultiplier);
  return hit;
}

}  // namespace Core::Characters
