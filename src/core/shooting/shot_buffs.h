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

  explicit ShotBuffs(const std::vector<const Buffs::BuffConfig*>& boughtBuffs);

  /// Gives an arrow the hero's stats, with these buffs on top.
  void Arm(ArrowView& arrow, const Characters::CharacterData& hero) const;

 private:
  void Fold(const Buffs::BuffConfig& buff);

  int _freezeTurns = 0, _burnTurns = 0, _stunTurns = 0;
  float _freezeShare = 0, _burnShare = 0, _stunChance = 0;
  float _explosionRange = 0, _explosionShare = 0;
  float _critDamage = 0, _critChance = 0;
  int _hitThrough = 0;
  float _vampire = 0;
  float _lightningChance = 0, _lightningShare = 0;
  float _knockbackChance = 0, _knockbackDistance = 0;
};

}  // namespace Core::Shooting
