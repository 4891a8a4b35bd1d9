/*
 * Keeps the hero's state for a level: his view, his stats and the config he was built from. Other
 * systems reach the stats and the config through two accessors that give null while there is no
 * hero, so callers must check them or know that he has been spawned. Hits and healing arrive as
 * private steps that work on this shared state, and all outside services are borrowed.
 */
#pragma once

#include <optional>

#include "core/buffs/configs.h"
#include "core/buffs/interfaces.h"
#include "core/character_statuses/interfaces.h"
#include "core/characters/character_data.h"
#include "core/characters/configs.h"
#include "core/characters/health_panel.h"
#include "core/damage_texts/interfaces.h"
#include "core/effects/configs.h"
#include "core/players/configs.h"
#include "core/players/interfaces.h"
#include "core/players/player_view.h"
#include "core/shooting/interfaces.h"
#include "core/storage/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/upgrades/configs.h"

namespace Core::Players {

class PlayerSystem : public IPlayerSystem {
 public:
  PlayerSystem(IPlayerSpawner& playerSpawner, DamageTexts::IDamageTextSystem& damageTextSystem,
               Shooting::IArrowSpawner& arrowSpawner, Storage::IDataStorageSystem& dataStorageSystem,
               CharacterStatuses::ICharacterStatusSystem& characterStatusSystem, IPlayerHealer& playerHealer,
               Buffs::IBuffSystem& buffSystem, Meta::Sounds::ISoundsSystem& soundsSystem,
               const PlayersConfig& playersConfig, const Characters::CharactersConfig& charactersConfig,
               const Meta::Upgrades::UpgradesConfig& upgradesConfig, const Effects::EffectsConfig& effectsConfig);

  // The pointer leads into the optional itself, so changes made through it reach the live stats,
  // and it must not be kept once they are reset.
  Characters::CharacterData* PlayerData() override { return _playerData ? &*_playerData : nullptr; }
  const Players::PlayerConfig* PlayerConfig() const override { return _playerConfig; }

  Engine::Ref<PlayerView> SpawnPlayer() override;
  void Clear() override;
  void ApplyRepeatableBuffs() override;

 private:
  Characters::HealthPanel& HealthBar() const;
  // Gives the stats as a new value and is const, so storing them in `_playerData` is left to the
  // caller.
  Characters::CharacterData MakeStats() const;
  void ApplyStatBuff(const Buffs::CharacterStatBuffConfig& buff);
  void Heal(int value);
  void TakeHit(const Characters::HitData& hit);
  void ShowWound(const Characters::HitData& hit, int damage);
  void Die();

  // These services and configs are held by reference and not owned, so each must outlive this
  // system.
  IPlayerSpawner& _playerSpawner;
  DamageTexts::IDamageTextSystem& _damageTextSystem;
  Shooting::IArrowSpawner& _arrowSpawner;
  Storage::IDataStorageSystem& _dataStorageSystem;
  CharacterStatuses::ICharacterStatusSystem& _characterStatusSystem;
  Buffs::IBuffSystem& _buffSystem;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  const PlayersConfig& _playersConfig;
  const Characters::CharactersConfig& _charactersConfig;
  const Meta::Upgrades::UpgradesConfig& _upgradesConfig;
  const Effects::EffectsConfig& _effectsConfig;

  Engine::Ref<PlayerView> _playerView;
  std::optional<Characters::CharacterData> _playerData;
  // Borrowed too: whatever it points to has to stay in place while it is set.
  const Players::PlayerConfig* _playerConfig = nullptr;
  std::size_t _lastBuffCount = 0;  // left in force after the last wave's start
};

}  // namespace Core::Players
