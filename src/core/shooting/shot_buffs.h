#pragma once

#include <vector>

namespace Core::Buffs {
struct BuffConfig;
}
namespace Core::Characters {
struct CharacterData;
}

namespace Core::Shooting {

class ArrowView;

/// What all the bought arrow buffs add up to, for one shot.
class ShotBuffs {
 public:
  int VolleyCount = 1;
  float VolleyDelay = 0;
  int ArrowsPerVolley = 1;
  float ArrowSpacing = 0;
  int FreezeTurns = 0, BurnTurns = 0, StunTurns = 0;
  float FreezeShare = 0, BurnShare = 0, StunChance = 0;
  float ExplosionRange = 0, ExplosionShare = 0;
  float CritDamage = 0, CritChance = 0;
  int HitThrough = 0;
  float Vampire = 0;
  float LightningChance = 0, LightningShare = 0;
  float KnockbackChance = 0, KnockbackDistance = 0;

  explicit ShotBuffs(const std::vector<const Buffs::BuffConfig*>& boughtBuffs);

  /// Gives an arrow the hero's stats, with these buffs on top.
  void Arm(ArrowView& arrow, const Characters::CharacterData& hero) const;

 private:
  void Fold(const Buffs::BuffConfig& buff);
};

}  // namespace Core::Shooting
