#pragma once

namespace Engine {
class AssetReader;
}

namespace Core::Buffs {

/// Saves hold these by number, so new kinds go at the end.
enum class BuffType {
  None,
  MultiShot,
  DoubleArrow,
  IceArrow,
  FireArrow,
  StunArrow,
  ExplosiveArrow,
  CritDamage,
  CritChance,
  HitThrough,
  Heal,
  Vampire,
  MaxHealth,
  LightningStrike,
  Block,
  AddTraps,
  Damage,
  KnockbackArrow,
};

/// The key of a buff, in the catalogue and in the run record.
struct BuffTypeData {
  Buffs::BuffType BuffType = Buffs::BuffType::None;
  int BuffNumberInType = 0;  // tells apart the cards of one kind

  void Read(Engine::AssetReader& in);

  bool operator==(const BuffTypeData&) const = default;
};

}  // namespace Core::Buffs
