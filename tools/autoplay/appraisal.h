#pragma once

#include <vector>

#include "core/buffs/configs.h"
#include "core/characters/character_data.h"
#include "core/players/configs.h"
#include "meta/upgrades/configs.h"

/// A player's rules of thumb for what makes a hero stronger. Strength is how fast he kills times how long he lasts.
namespace Autoplay {

/// A hero as he would start a run at that level, with that many upgrades bought.
Core::Characters::CharacterData HeroAt(const Core::Players::PlayerConfig& hero, int level,
                                       const Meta::Upgrades::UpgradesConfig& upgrades, int upgradeCount);

/// `blow` is the damage of a usual enemy.
float StrengthOf(const Core::Characters::CharacterData& hero, const std::vector<const Core::Buffs::BuffConfig*>& buffs,
                 float blow);

/// What a card would add to the hero's strength, as the logarithm of the factor, so that gains add up.
float GainFrom(const Core::Buffs::BuffConfig& card, Core::Characters::CharacterData hero,
               std::vector<const Core::Buffs::BuffConfig*> buffs, float blow);

}  // namespace Autoplay
