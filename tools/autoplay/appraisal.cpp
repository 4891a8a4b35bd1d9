/*
 * Puts a number on a hero's strength and on what a buff card would add to it. HeroAt builds the
 * hero from config and upgrades, StrengthOf combines firepower and endurance, and GainFrom
 * compares the strength before and after a card. Nothing is kept between calls, and the caller's
 * hero and buffs are left unchanged.
 */
#include "autoplay/appraisal.h"

#include <algorithm>
#include <cmath>

#include "common/utils/saturate.h"
#include "core/shooting/shot_buffs.h"

namespace Autoplay {
namespace {

using Common::ScaleInt;
using Core::Buffs::BuffConfig;
using Core::Buffs::BuffType;
using Core::Characters::CharacterData;
using Core::Shooting::ShotBuffs;

/// Killing faster counts for more than lasting longer, since an enemy who falls on his way in never strikes at all.
constexpr float WeightOfFirepower = 1.5f;
// These hits count as critical anyway, so critical chance only improves the other half.
constexpr float HeadshotShare = 0.5f;
/// What is left of an extra arrow's damage, after those that miss or strike a corpse.
constexpr float ExtraArrowShare = 0.7f;
/// How many more enemies a blast catches for each unit of its range.
constexpr float FoesInBlast = 0.25f;
/// What the first target pierced adds; each further one adds less.
constexpr float PierceGain = 0.3f;
/// How many hits the hero is healed by before a run is decided.
constexpr float HitsToLeech = 12;
// Already on the logarithmic scale of GainFrom, so two traps are worth 0.14 whatever the hero is
// like.
constexpr float GainOfATrap = 0.07f;

float Firepower(const CharacterData& hero, const ShotBuffs& buffs) {
  // A total chance of 0.2 gives 0.5 + 0.5 * 0.2 = 0.6; beyond 1, more chance adds nothing.
  const float critShare = HeadshotShare + (1 - HeadshotShare) * std::min(1.0f, hero.CritChance + buffs.CritChance);
  float hit = 1 + critShare * (hero.CritDamageMultiplier + buffs.CritDamage - 1);
  hit *= 1 + buffs.LightningChance * buffs.LightningShare * ExtraArrowShare;
  // The root makes further targets count for less: one pierced adds 0.3, four add 0.6.
  hit *= 1 + PierceGain * std::sqrt(static_cast<float>(hero.HitThroughCount + buffs.HitThrough));
  // Burn and blast are added after the factors above, so critical hits, lightning and piercing do
  // not raise them. The extra arrows below do.
  hit += buffs.BurnShare * static_cast<float>(buffs.BurnTurns) / 2;
  // Ranges do not add up, the larger one counts; the blast shares below do add up.
  const float blastRange = std::max(buffs.ExplosionRange, hero.IsExplosiveHit ? hero.ExplosionRange : 0);
  hit += (buffs.ExplosionShare + (hero.IsExplosiveHit ? 1.0f : 0.0f)) * (1 + FoesInBlast * blastRange);
  // Two volleys of three arrows leave 5 extra, for a factor of 1 + 0.7 * 5 = 4.5.
  const auto extraArrows = static_cast<float>(buffs.VolleyCount * buffs.ArrowsPerVolley - 1);
  return static_cast<float>(hero.Damage) * hit * (1 + ExtraArrowShare * extraArrows);
}

float Endurance(const CharacterData& hero, const ShotBuffs& buffs, float blow) {
  const float health = static_cast<float>(hero.Health) + HitsToLeech * buffs.Vampire * Firepower(hero, buffs);
  const float hindrance = 0.5f * buffs.StunChance * static_cast<float>(buffs.StunTurns) + 0.4f * buffs.FreezeShare +
                          0.1f * buffs.KnockbackChance * buffs.KnockbackDistance;
  // Defense takes off at most three quarters of a blow: from 40, a defense of 15 leaves 25, but 38
  // leaves 10 and not 2. `blow` has to be above zero, or the divisor is not.
  return health * (1 + hindrance) / std::max(blow / 4, blow - static_cast<float>(hero.Defense));
}

void Apply(const Core::Buffs::CharacterStatBuffConfig& card, CharacterData& hero) {
  const BuffType type = card.BuffTypeData.BuffType;
  // Increases are taken from the starting value, so repeated cards add up and do not compound.
  if (type == BuffType::Damage) hero.Damage += ScaleInt(hero.StartDamage, card.IncreasePercent);
  if (type == BuffType::Block) hero.Defense += ScaleInt(hero.StartDefense, card.IncreasePercent);
  if (type == BuffType::MaxHealth) {
    // A hurt hero gets only his share: an increase of 50 at 60 of 120 health adds 25. Multiplying
    // first keeps whole-number division from cutting 60 / 120 to 0.
    hero.Health += ScaleInt(hero.StartHealth, card.IncreasePercent) * hero.Health / hero.MaxHealth;
  }
}

}  // namespace

CharacterData HeroAt(const Core::Players::PlayerConfig& hero, int level, const Meta::Upgrades::UpgradesConfig& upgrades,
                     int upgradeCount) {
  using Meta::Upgrades::UpgradeType;
  const auto flat = [&](UpgradeType type) { return upgrades.GetBoughtTypedUpgradeIntValue(upgradeCount, type); };
  const auto share = [&](UpgradeType type) { return upgrades.GetBoughtTypedUpgradeFloatValue(upgradeCount, type); };
  // The level has to have a row in the config, as the result is used unchecked.
  const Core::Players::PlayerLevelConfigData& row = *hero.GetLevelConfigData(level);
  return {.Health = row.Health + flat(UpgradeType::Health),
          .Defense = row.Defense + flat(UpgradeType::Defense),
          .Damage = row.Damage + flat(UpgradeType::Attack),
          .CritChance = hero.CritChance + share(UpgradeType::CritChance),
          .CritDamageMultiplier = hero.CritDamageMultiplier + share(UpgradeType::CritDamage),
          .HitThroughCount = hero.HitThroughCount,
          .IsExplosiveHit = hero.IsExplosiveHit,
          .ExplosionRange = hero.ExplosionRange};
}

float StrengthOf(const CharacterData& hero, const std::vector<const BuffConfig*>& buffs, float blow) {
  const ShotBuffs shot(buffs);
  // Doubling the firepower multiplies this part by about 2.83, and doubling the endurance by 2.
  return std::pow(Firepower(hero, shot), WeightOfFirepower) * Endurance(hero, shot, blow);
}

float GainFrom(const BuffConfig& card, CharacterData hero, std::vector<const BuffConfig*> buffs, float blow) {
  if (const auto* traps = dynamic_cast<const Core::Buffs::AddTrapsBuffConfig*>(&card)) {
    return GainOfATrap * static_cast<float>(traps->Count);
  }
  const float before = StrengthOf(hero, buffs, blow);
  if (const auto* heal = dynamic_cast<const Core::Buffs::HealBuffConfig*>(&card)) {
    // A hero at full health gains nothing, so the card is worth log(1) = 0.
    hero.Health = std::min(hero.MaxHealth, hero.Health + ScaleInt(hero.MaxHealth, heal->HealPercent));
  } else if (const auto* stat = dynamic_cast<const Core::Buffs::CharacterStatBuffConfig*>(&card)) {
    Apply(*stat, hero);
  } else {
    buffs.push_back(&card);
  }
  // Strength going from 100 to 150 gives about 0.41; a card that weakens the hero gives a negative
  // gain.
  return std::log(StrengthOf(hero, buffs, blow) / before);
}

}  // namespace Autoplay
