#pragma once

namespace Core::CharacterStatuses {

enum class CharacterStatusType { None, Shield, Burn, Freeze, Stun };

/// Something that a hit leaves on a character, and that acts at each of its next turns.
class ICharacterStatus {
 public:
  int Duration;  // turns left

  virtual ~ICharacterStatus() = default;
  virtual CharacterStatusType StatusType() const = 0;

 protected:
  explicit ICharacterStatus(int duration) : Duration(duration) {}
};

template <CharacterStatusType Type>
class BaseCharacterStatus : public ICharacterStatus {
 public:
  explicit BaseCharacterStatus(int duration) : ICharacterStatus(duration) {}

  CharacterStatusType StatusType() const override { return Type; }
};

class BurnCharacterStatus : public BaseCharacterStatus<CharacterStatusType::Burn> {
 public:
  int BurnDamage;

  BurnCharacterStatus(int duration, int burnDamage) : BaseCharacterStatus(duration), BurnDamage(burnDamage) {}
};

class FreezeCharacterStatus : public BaseCharacterStatus<CharacterStatusType::Freeze> {
 public:
  float FreezePercent;  // the share of the walk that it takes away

  FreezeCharacterStatus(int duration, float freezePercent)
      : BaseCharacterStatus(duration), FreezePercent(freezePercent) {}
};

class StunCharacterStatus : public BaseCharacterStatus<CharacterStatusType::Stun> {
 public:
  using BaseCharacterStatus::BaseCharacterStatus;
};

}  // namespace Core::CharacterStatuses
