#include "core/characters/hit_data.h"

#include <limits>

#include "engine/core/random.h"

namespace Core::Characters {

int Scaled(int value, float factor) {
  using Limits = std::numeric_limits<int>;
  const float product = factor * static_cast<float>(value);
  return static_cast<int>(std::clamp<double>(product, Limits::min(), Limits::max()));
}

HitData RollHit(int damage, float critChance, float critDamageMultiplier, CharacterBoneType boneType) {
  HitData hit{.Damage = damage, .BoneType = boneType, .IsCrit = Engine::Random::Value() <= critChance};
  if (hit.IsCrit || hit.IsHeadshot()) hit.Damage = Scaled(damage, critDamageMultiplier);
  return hit;
}

}  // namespace Core::Characters
