/*
 * Folds the bought buffs into one set of totals, then writes those totals and the hero's stats
 * into arrows. Folding happens once, in the constructor, and `Arm` only reads, so one object can
 * arm all the arrows of a shot. Buffs of one kind combine value by value: turns and ranges keep
 * the largest, damage shares and counts add up, and the delay and spacing come from the last buff
 * folded.
 */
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
  // The pointer form of `dynamic_cast` gives null for a wrong class instead of throwing, so `Fold`
  // just tries its next branch.
  return buff.BuffTypeData.BuffType == type ? dynamic_cast<const Config*>(&buff) : nullptr;
}

// `T` is deduced from both arguments, so they must have exactly the same type. The totals start at
// zero, so a negative value never replaces them.
template <class T>
void KeepLargest(T& kept, T value) {
  kept = std::max(kept, value);
}

// Exactly 0.001 still gives 0, and so does any negative value.
float UnlessNegligible(float value) { return value > Negligible ? value : 0; }

}  // namespace

// The pointers are dereferenced unchecked, so the list must hold no nulls.
ShotBuffs::ShotBuffs(const std::vector<const Buffs::BuffConfig*>& boughtBuffs) {
  for (const Buffs::BuffConfig* buff : boughtBuffs) Fold(*buff);
}

// Each buff enters at most one branch. One whose type has no branch, or whose class does not match
// its key, adds nothing.
void ShotBuffs::Fold(const Buffs::BuffConfig& buff) {
  using namespace Buffs;
  if (const auto* multiShot = As<MultiShotBuffConfig>(buff, BuffType::MultiShot)) {
    // Counts on top of the plain shot's single volley: buffs of 1 and 2 arrows make 4 volleys.
    VolleyCount += multiShot->ArrowCount;
    VolleyDelay = multiShot->Delay;
  } else if (const auto* doubleArrow = As<DoubleArrowBuffConfig>(buff, BuffType::DoubleArrow)) {
    ArrowsPerVolley += doubleArrow->ArrowCount;
    ArrowSpacing = doubleArrow->DeltaPosition;
  } else if (const auto* ice = As<IceArrowBuffConfig>(buff, BuffType::IceArrow)) {
    // Each number is kept on its own: 2 turns at 0.5 and 3 turns at 0.2 become 3 turns at 0.5.
    KeepLargest(FreezeTurns, ice->TurnsDuration);
    KeepLargest(FreezeShare, ice->SlowDownPercent);
  } else if (const auto* fire = As<FireArrowBuffConfig>(buff, BuffType::FireArrow)) {
    KeepLargest(BurnTurns, fire->TurnsDuration);
    BurnShare += fire->DamagePercent;
  } else if (const auto* stun = As<StunArrowBuffConfig>(buff, BuffType::StunArrow)) {
    KeepLargest(StunTurns, stun->TurnsDuration);
    StunChance += stun->ChancePercent;
  } else if (const auto* explosive = As<ExplosiveArrowBuffConfig>(buff, BuffType::ExplosiveArrow)) {
    KeepLargest(ExplosionRange, explosive->Range);
    ExplosionShare += explosive->DamagePercent;
  } else if (const auto* critDamage = As<CritDamageBuffConfig>(buff, BuffType::CritDamage)) {
    CritDamage += critDamage->DamageMultiplier;
  } else if (const auto* critChance = As<CritChanceBuffConfig>(buff, BuffType::CritChance)) {
    CritChance += critChance->CritChance;
  } else if (const auto* hitThrough = As<HitThroughBuffConfig>(buff, BuffType::HitThrough)) {
    HitThrough += hitThrough->HitThroughCount;
  } else if (const auto* vampire = As<VampireBuffConfig>(buff, BuffType::Vampire)) {
    Vampire += vampire->VampirePercent;
  } else if (const auto* lightning = As<LightningStrikeBuffConfig>(buff, BuffType::LightningStrike)) {
    // Chances of 0.2 and 0.3 stay at 0.3, while the damage shares below are added.
    KeepLargest(LightningChance, lightning->Chance);
    LightningShare += lightning->DamagePercent;
  } else if (const auto* knockback = As<KnockbackArrowBuffConfig>(buff, BuffType::KnockbackArrow)) {
    KeepLargest(KnockbackChance, knockback->Chance);
    KnockbackDistance += knockback->Distance;
  }
}

// The hero's stats are set on every arrow, but an effect's setter is called only when a buff has
// brought that effect.
void ShotBuffs::Arm(ArrowView& arrow, const Characters::CharacterData& hero) const {
  arrow.SetDamage(hero.Damage);
  arrow.SetCrit(hero.CritChance + UnlessNegligible(CritChance),
                hero.CritDamageMultiplier + UnlessNegligible(CritDamage));
  // A negative buff total does not lower the hero's own count.
  arrow.SetHitThrough(hero.HitThroughCount + std::max(HitThrough, 0));
  arrow.SetExplosionHit(hero.IsExplosiveHit, hero.ExplosionRange);

  // The turns decide: with none, the effect stays off, however large its share or chance.
  if (FreezeTurns >= 1) arrow.SetFreeze(FreezeTurns, FreezeShare);
  if (BurnTurns >= 1) arrow.SetBurn(BurnTurns, BurnShare);
  if (StunTurns >= 1) arrow.SetStun(StunTurns, StunChance);
  // Goes through its own setter, apart from the hero's explosion above, so an arrow can be given
  // both.
  if (ExplosionRange > Negligible) arrow.SetExplosionHitBuff(ExplosionRange, ExplosionShare);
  if (Vampire > Negligible) arrow.SetVampire(Vampire);
  if (LightningChance > Negligible) arrow.SetLightingStrike(LightningChance, LightningShare);
  if (KnockbackChance > Negligible) arrow.SetKnockback(KnockbackChance, KnockbackDistance);
}

}  // namespace Core::Shooting
