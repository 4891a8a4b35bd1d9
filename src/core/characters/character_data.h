#pragma once

namespace Core::Characters {

/// The live stats of the hero or of one enemy. The services share a record by reference, and know it by its address.
struct CharacterData {
  int StartHealth = 0;  // the start values are the hero's, before any buff
  int MaxHealth = 0;
  int Health = 0;  // the killing hit may leave it below 0
  int StartDefense = 0;
  int Defense = 0;

  float MoveDistance = 0;  // world units in one turn, before freeze
  float MoveSpeed = 0;
  float MoveAnimationSpeedCoef = 0;
  float AttackDistance = 0;
  bool IsInAttackRange = false;  // after this turn's walk

  int StartDamage = 0;
  int Damage = 0;
  float CritChance = 0;
  float CritDamageMultiplier = 0;
  int HitThroughCount = 0;
  bool IsExplosiveHit = false;
  float ExplosionRange = 0;

  float MissChance = 0;
  int MissInRow = 0;
  float FreezePercent = 0;  // the share of this turn's walk that is lost
  bool Stun = false;        // this turn is lost
  float ExtraShootHeightCoefByY = 0;

  /// What gets past the defense.
  int DamageTaken(int rawDamage) const { return rawDamage > Defense ? rawDamage - Defense : 0; }
};

}  // namespace Core::Characters
