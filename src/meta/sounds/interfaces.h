#pragma once

#include "engine/core/ref.h"

namespace Meta::Sounds {

struct SoundOptionsConfigData;

enum class SoundKey {
  None,
  MusicLobby,
  MusicFight,
  Upgrade,
  Aiming,
  Shoot,
  MeleeHit,
  TakeHit,
  Defeat,
  Win,
  ShowBuffs,
  BuyBuff,
  EnemyDeath,
  PlayerDeath,
  EnemyMovement,
  Explosion,
  StatueFall,
  OpenCoinChest,
  ArrowHitGround,
  CurrencyIncrease,
  BoarActivate,
  ArrowHitBody,
  ButtonTap,
  BossWave,
  ArrowHitTrap,
};

/// Plays every sound and tune of the game, as its row in the sounds config says.
class ISoundsSystem : public Engine::Tracked {
 public:
  virtual bool MuteSound() const = 0;
  virtual bool MuteMusic() const = 0;

  /// Must come before anything is played. Calling it again does nothing.
  virtual void Initialize() = 0;

  virtual void PlaySound(SoundKey key) = 0;
  virtual void PlaySound(const SoundOptionsConfigData& configData) = 0;
  /// A one-shot cannot be stopped. Of several loops of one key, this stops one.
  virtual void StopSound(SoundKey key) = 0;

  /// Muting only silences: what plays goes on, unheard.
  virtual void SetMuteSound(bool value) = 0;
  virtual void SetMuteMusic(bool value) = 0;
};

/// How a button answers the finger before it acts: a tap and a medium haptic.
void PlayButtonFeedback(ISoundsSystem& soundsSystem);

}  // namespace Meta::Sounds
