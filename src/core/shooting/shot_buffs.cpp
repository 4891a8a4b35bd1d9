#include "core/shooting/shot_buffs.h"

#include "core/buffs/configs.h"
#include "core/characters/character_data.h"
#include "core/shooting/arrow_view.h"

namespace Core::Shooting {
namespace {

/// A share or a chance up to this counts as none.
constexpr float Negligible = 0.001f;

/// Null unless both the buff's key and its class say so.
template <class Config>
const Config* As(const Buffs::BuffConfig& buff, Buffs::BuffType type) {
  return buff.BuffTypeData.BuffType == type ? dynamic_cast<const Config*>(&buff) : nullptr;
}

template <class T>
void KeepLargest(T& kept, T value) {
  kept = std::max(kept, value);
}

float UnlessNegligible(float value) { return value > Negligible ? value : 0; }

}  // namespace

ShotBuffs::ShotBuffs(const std::vector<const Buffs::BuffConfig*>& boughtBuffs) {
  for (const Buffs::BuffConfig* buff : boughtBuffs) Fold(*buff);
}

void ShotBuffs::Fold(const Buffs::BuffConfig& buff) {
  using namespace Buffs;
  if (const auto* multiShot = As<MultiShotBuffConfig>(buff, BuffType::MultiShot)) {
    VolleyCount += multiShot->ArrowCount;
    VolleyDelay = multiShot->Delay;
  } else if (const auto* doubleArrow = As<DoubleArrowBuffConfig>(buff, BuffType::DoubleArrow)) {
    ArrowsPerVolley += doubleArrow->ArrowCount;
    ArrowSpacing = doubleArrow->DeltaPosition;
  } else if (const auto* ice = As<IceArrowBuffConfig>(buff, BuffType::IceArrow)) {
    KeepLargest(_freezeTurns, ice->TurnsDuration);
    KeepLargest(_freezeShare, ice->SlowDownPercent);
  } else if (const auto* fire = As<FireArrowBuffConfig>(buff, BuffType::FireArrow)) {
    KeepLargest(_burnTurns, fire->TurnsDuration);
    _burnShare += fire->DamagePercent;
  } else if (const auto* stun = As<StunArrowBuffConfig>(buff, BuffType::StunArrow)) {
    KeepLargest(_stunTurns, stun->TurnsDuration);
    _stunChance += stun->ChancePercent;
  } else if (const auto* explosive = As<ExplosiveArrowBuffConfig>(buff, BuffType::ExplosiveArrow)) {
    KeepLargest(_explosionRange, explosive->Range);
    _explosionShare += explosive->DamagePercent;
  } else if (const auto* critDamage = As<CritDamageBuffConfig>(buff, BuffType::CritDamage)) {
    _critDamage += critDamage->DamageMultiplier;
  } else if (const auto* critChance = As<CritChanceBuffConfig>(buff, BuffType::CritChance)) {
    _critChance += critChance->CritChance;
  } else if (const auto* hitThrough = As<HitThroughBuffConfig>(buff, BuffType::HitThrough)) {
    _hitThrough += hitThrough->HitThroughCount;
  } else if (const auto* vampire = As<VampireBuffConfig>(buff, BuffType::Vampire)) {
    _vampire += vampire->VampirePercent;
  } else if (const auto* lightning = As<LightningStrikeBuffConfig>(buff, BuffType::LightningStrike)) {
    KeepLargest(_lightningChance, lightning->Chance);
    _lightningShare += lightning->DamagePercent;
  } else if (const auto* knockback = As<KnockbackArrowBuffConfig>(buff, BuffType::KnockbackArrow)) {
    KeepLargest(_knockbackChance, knockback->Chance);
    _knockbackDistance += knockback->Distance;
  }
}

void ShotBuffs::Arm(ArrowView& arrow, const Characters::CharacterData& hero) const {
  arrow.SetDamage(hero.Damage);
  arrow.SetCrit(hero.CritChance + UnlessNegligible(_critChance),
                hero.CritDamageMultiplier + UnlessNegligible(_critDamage));
  arrow.SetHitThrough(hero.HitThroughCount + std::max(_hitThrough, 0));
  arrow.SetExplosionHit(hero.IsExplosiveHit, hero.ExplosionRange);

  if (_freezeTurns >= 1) arrow.SetFreeze(_freezeTurns, _freezeShare);
  if (_burnTurns >= 1) arrow.SetBurn(_burnTurns, _burnShare);
  if (_stunTurns >= 1) arrow.SetStun(_stunTurns, _stunChance);
  if (_explosionRange > Negligible) arrow.SetExplosionHitBuff(_explosionRange, _explosionShare);
  if (_vampire > Negligible) arrow.SetVampire(_vampire);
  if (_lightningChance > Negligible) arrow.SetLightingStrike(_lightningChance, _lightningShare);
  if (_knockbackChance > Negligible) arrow.SetKnockback(_knockbackChance, _knockbackDistance);
}

}  // namespace Core::Shooting
