/*
 * Keeps the hero's stats during a battle and applies to them whatever heals, strengthens or wounds
 * him. SpawnPlayer has to succeed first, since it sets the view, the config and _playerData that
 * the buff and hit methods use unchecked. Hits arrive from the view's event, heals from the
 * healer's event or a buff, and buffs at the start of a wave. Changes to health and defense are
 * made in _playerData and then passed to the health bar.
 */
#include "core/players/player_system.h"

#include "common/utils/saturate.h"
#include "common/utils/string_formatter.h"
#include "core/characters/character_panel.h"
#include "core/characters/hit_data.h"
#include "engine/platform/haptics.h"

namespace Core::Players {

using Buffs::BuffType;
using Common::SaturatingAdd;
using Common::ScaleInt;
using Common::StringFormatter::FormatNumber;
using DamageTexts::DamageTextType;
using Effects::EffectType;
using Meta::Sounds::SoundKey;

PlayerSystem::PlayerSystem(IPlayerSpawner& playerSpawner, DamageTexts::IDamageTextSystem& damageTextSystem,
                           Shooting::IArrowSpawner& arrowSpawner, Storage::IDataStorageSystem& dataStorageSystem,
                           CharacterStatuses::ICharacterStatusSystem& characterStatusSystem,
                           IPlayerHealer& playerHealer, Buffs::IBuffSystem& buffSystem,
                           Meta::Sounds::ISoundsSystem& soundsSystem, const PlayersConfig& playersConfig,
                           const Characters::CharactersConfig& charactersConfig,
                           const Meta::Upgrades::UpgradesConfig& upgradesConfig,
                           const Effects::EffectsConfig& effectsConfig)
    : _playerSpawner(playerSpawner),
      _damageTextSystem(damageTextSystem),
      _arrowSpawner(arrowSpawner),
      _dataStorageSystem(dataStorageSystem),
      _characterStatusSystem(characterStatusSystem),
      _buffSystem(buffSystem),
      _soundsSystem(soundsSystem),
      _playersConfig(playersConfig),
      _charactersConfig(charactersConfig),
      _upgradesConfig(upgradesConfig),
      _effectsConfig(effectsConfig) {
  // Subscribed once for the life of the system rather than for each run, so a heal may arrive when
  // there is no hero. Heal checks for that.
  playerHealer.OnHeal.Add(this, &PlayerSystem::Heal);
}

Characters::HealthPanel& PlayerSystem::HealthBar() const { return *_playerView->CharacterPanel->HealthPanel; }

Engine::Ref<PlayerView> PlayerSystem::SpawnPlayer() {
  // Starting again from zero makes buffs already held count as new at the first wave.
  _lastBuffCount = 0;
  _playerView = _playerSpawner.Spawn();
  if (!_playerView) return nullptr;
  _playerView->OnTakeHit.Add(this, &PlayerSystem::TakeHit);

  const PlayerType type = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>().CurrentPlayerType;
  _playerConfig = &_playersConfig.GetPlayerConfigOrFirst(type);
  _playerData = MakeStats();
  HealthBar().SetCharacter(_charactersConfig.PlayerHealthFillSprite, *_playerData);
  _arrowSpawner.SetArrowViewTemplate(_playerConfig->ArrowViewTemplate);
  _characterStatusSystem.AddCharacterToSystem(*_playerData);
  return _playerView;
}

// Builds the stats in two layers: the hero's level row plus bought upgrades gives the start
// values, and the run record then replaces the current ones where it holds any. The start values
// are kept apart because percentage buffs are reckoned from them.
Characters::CharacterData PlayerSystem::MakeStats() const {
  using Meta::Upgrades::UpgradeType;
  const Players::PlayerConfig& config = *_playerConfig;
  auto& heroes = _dataStorageSystem.GetStorageData<Storage::AllPlayerStorageData>();
  const int levelCount = static_cast<int>(config.PlayerLevelConfigsData.size());
  // A saved level outside the table is brought to its nearest end: with 10 rows, 12 reads as 10
  // and 0 as 1. As a hero has at least one row, the lookup cannot return null here.
  const auto& row =
      *config.GetLevelConfigData(std::clamp(heroes.GetPlayerStorageData(config.PlayerType).Level, 1, levelCount));
  const int bought = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>().PlayerUpgradeBoughtCount;

  Characters::CharacterData stats;
  stats.StartHealth = row.Health + _upgradesConfig.GetBoughtTypedUpgradeIntValue(bought, UpgradeType::Health);
  stats.StartDamage = row.Damage + _upgradesConfig.GetBoughtTypedUpgradeIntValue(bought, UpgradeType::Attack);
  stats.StartDefense = row.Defense + _upgradesConfig.GetBoughtTypedUpgradeIntValue(bought, UpgradeType::Defense);
  stats.CritChance =
      config.CritChance + _upgradesConfig.GetBoughtTypedUpgradeFloatValue(bought, UpgradeType::CritChance);
  stats.CritDamageMultiplier =
      config.CritDamageMultiplier + _upgradesConfig.GetBoughtTypedUpgradeFloatValue(bought, UpgradeType::CritDamage);
  stats.HitThroughCount = config.HitThroughCount;
  stats.IsExplosiveHit = config.IsExplosiveHit;
  stats.ExplosionRange = config.ExplosionRange;

  // A continued run goes on with the stats that it had reached.
  const auto& run = _dataStorageSystem.GetStorageData<Storage::GameLoopStorageData>();
  // Zero or less means that nothing was saved. With a start value of 100, a saved 0 gives 100 and
  // a saved 140 gives 140.
  const auto savedOr = [](int saved, int start) { return saved > 0 ? saved : start; };
  stats.MaxHealth = savedOr(run.PlayerMaxHealth, stats.StartHealth);
  // Capped after MaxHealth is settled, so the hero never starts above his maximum.
  stats.Health = std::min(savedOr(run.PlayerHealth, stats.StartHealth), stats.MaxHealth);
  stats.Damage = savedOr(run.PlayerDamage, stats.StartDamage);
  stats.Defense = savedOr(run.PlayerDefense, stats.StartDefense);
  return stats;
}

void PlayerSystem::Clear() {
  if (_playerView) _playerView->OnTakeHit.RemoveAll(this);
  // The status system is given the address of the data, so it has to let go before reset destroys
  // the object.
  if (_playerData) _characterStatusSystem.RemoveCharacterFromSystem(&*_playerData);
  _playerData.reset();
}

void PlayerSystem::ApplyRepeatableBuffs() {
  // A copy, newest first: using a buff up shortens the live list.
  const std::vector bought(_buffSystem.BoughtBuffs().rbegin(), _buffSystem.BoughtBuffs().rend());
  const auto isHeal = [](const Buffs::BuffConfig* buff) { return buff->BuffTypeData.BuffType == BuffType::Heal; };
  // The effect plays only if the list has grown since the last wave and holds no heal, because
  // Heal spawns an effect of its own.
  if (bought.size() > _lastBuffCount && std::ranges::none_of(bought, isHeal)) {
    _effectsConfig.Spawn(EffectType::BuffFight, *_playerView->PlayerRoot);
  }

  for (const Buffs::BuffConfig* buff : bought) {
    if (const auto* heal = dynamic_cast<const Buffs::HealBuffConfig*>(buff); heal && isHeal(buff)) {
      Heal(ScaleInt(_playerData->MaxHealth, heal->HealPercent));
      _buffSystem.ConsumeBuff(*buff);
    } else if (const auto* stat = dynamic_cast<const Buffs::CharacterStatBuffConfig*>(buff)) {
      ApplyStatBuff(*stat);
      _buffSystem.ConsumeBuff(*buff);
    }
  }
  // Counted after the used buffs are gone, so those that stay do not look new next time. If one
  // stays and another is bought, 2 is more than 1 and the effect may play.
  _lastBuffCount = _buffSystem.BoughtBuffs().size();
}

void PlayerSystem::ApplyStatBuff(const Buffs::CharacterStatBuffConfig& buff) {
  Characters::CharacterData& stats = *_playerData;
  switch (buff.BuffTypeData.BuffType) {
    case BuffType::Damage:
      // The share is taken from the start value, so buffs add up and do not compound. From 100,
      // two buffs of a fifth each give 120 and then 140, not 144.
      stats.Damage = SaturatingAdd(stats.Damage, ScaleInt(stats.StartDamage, buff.IncreasePercent));
      break;
    case BuffType::Block:
      stats.Defense = SaturatingAdd(stats.Defense, ScaleInt(stats.StartDefense, buff.IncreasePercent));
      HealthBar().SetDefense(stats.Defense);
      break;
    case BuffType::MaxHealth: {
      // The bar stays as full as it was.
      const int bonus = ScaleInt(stats.StartHealth, buff.IncreasePercent);
      // With 60 health of 120 and a bonus of 30, health gains 15 and becomes 75 of 150, still
      // half. It must be worked out before MaxHealth changes, and the leading 1.0 makes the
      // product a double, so it cannot overflow an int.
      const int healthBonus = Common::SaturateToInt(1.0 * bonus * stats.Health / stats.MaxHealth);
      stats.Health = SaturatingAdd(stats.Health, healthBonus);
      stats.MaxHealth = SaturatingAdd(stats.MaxHealth, bonus);
      HealthBar().SetMaxHealth(stats.MaxHealth);
      HealthBar().SetHealth(stats.Health);
      break;
    }
    default:
      Engine::Log::Error("Не обработано применение бафа параметров персонажа с типом {0}",
                         Engine::EnumName(buff.BuffTypeData.BuffType));
  }
}

void PlayerSystem::Heal(int value) {
  if (!_playerData || _playerData->Health <= 0) return;  // a late vampire arrow raises no dead hero
  Engine::Object& root = *_playerView->PlayerRoot;
  _damageTextSystem.ShowText({FormatNumber(value), root.Position(), DamageTextType::Heal});
  // Only the missing health is added, though the text shows the full value: at 95 of 100, a heal
  // of 20 shows 20 and adds 5. Taking the smaller amount before adding also keeps the sum from
  // overflowing.
  _playerData->Health += std::min(value, _playerData->MaxHealth - _playerData->Health);
  HealthBar().SetHealth(_playerData->Health);
  _effectsConfig.Spawn(EffectType::Heal, root);
}

void PlayerSystem::TakeHit(const Characters::HitData& hit) {
  _soundsSystem.PlaySound(SoundKey::TakeHit);
  Engine::Haptics::Play(Engine::Haptics::Kind::Warning);

  const int damage = _playerData->DamageTaken(hit.Damage);
  _playerData->Health -= damage;
  // Either the death or the flinch is played, so a flinch does not replace the death animation.
  if (_playerData->Health <= 0) {
    Die();
  } else {
    _charactersConfig.PlayFlinch(*_playerView->SkeletonAnimation);
  }
  // Health itself may drop below zero, and only the bar is held at 0. On a fatal hit,
  // OnPlayerDeath has already been raised by now, before OnPlayerTakeHit.
  HealthBar().SetHealth(std::max(0, _playerData->Health));
  OnPlayerTakeHit.Raise(hit.IsHeadshot());
  ShowWound(hit, damage);
}

void PlayerSystem::ShowWound(const Characters::HitData& hit, int damage) {
  Engine::Object& root = *_playerView->PlayerRoot;
  const DamageTexts::DamageTextData number{FormatNumber(damage), root.Position(), DamageTextType::Player, hit.IsCrit};
  if (hit.IsHeadshot()) {
    _charactersConfig.ShowHeadshot(_damageTextSystem, DamageTextType::PlayerHeadshot, number);
  } else {
    _damageTextSystem.ShowText(number);
  }

  // Blood is attached to the bone that was hit, so it moves with that part of the body. A hit
  // without a bone falls back to the root.
  Engine::Object* wounded = hit.Bone ? &hit.Bone->Owner() : &root;
  const auto blood = _effectsConfig.GetEffectTemplate(EffectType::Blood).Instantiate(wounded, hit.HitPosition);
  if (blood) blood->SetRight(hit.HitEulerAngle);
}

void PlayerSystem::Die() {
  // Comes first, so that arrows still in flight cannot wound a dead hero or make him die twice.
  _playerView->OnTakeHit.RemoveAll(this);
  _soundsSystem.PlaySound(SoundKey::PlayerDeath);
  _charactersConfig.Play(*_playerView->SkeletonAnimation, Characters::CharacterAnimationType::Death);
  // Handlers run inside TakeHit, which goes on to read _playerData and the view, so a handler must
  // not call Clear directly.
  OnPlayerDeath.Raise();
  _effectsConfig.Spawn(EffectType::PlayerDeath, *_playerView->PlayerRoot);
}

}  // namespace Core::Players
