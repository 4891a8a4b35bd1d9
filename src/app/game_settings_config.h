/*
 * Gathers the configs that the game scene's composer and services are built from. The composer
 * loads this one struct, and the services' constructor then hands each service just the configs
 * that it takes.
 */
#pragma once

#include "common/screens/configs.h"
#include "core/buffs/configs.h"
#include "core/camera/configs.h"
#include "core/character_statuses/configs.h"
#include "core/characters/configs.h"
#include "core/cheats/configs.h"
#include "core/damage_texts/configs.h"
#include "core/effects/configs.h"
#include "core/enemies/configs.h"
#include "core/game_loop/configs.h"
#include "core/players/configs.h"
#include "core/shooting/configs.h"
#include "core/terrains/configs.h"
#include "core/traps/configs.h"
#include "meta/currencies/configs.h"
#include "meta/menu_loop/configs.h"
#include "meta/player_info/configs.h"
#include "meta/settings/configs.h"
#include "meta/sounds/configs.h"
#include "meta/tutorial/configs.h"
#include "meta/upgrades/configs.h"

namespace App {

/// Every config of the game scene. Loading it loads, and so checks, all that they name.
struct GameSettingsConfig : Engine::Config {
  // Decides whether the composer makes the cheat system at all; it stays off unless the asset says
  // otherwise.
  bool IsCheatsEnabled = false;
  // This pointer and those below are null until `Read` has filled them. They are borrowed, not
  // owned, and const because several services may be given the same config.
  const Core::Shooting::ShootingConfig* ShootingConfig = nullptr;
  const Core::Terrains::TerrainsConfig* TerrainsConfig = nullptr;
  const Common::ScreensConfig* ScreensConfig = nullptr;
  const Core::Camera::GameCameraConfig* GameCameraConfig = nullptr;
  const Core::GameLoop::GameLoopConfig* GameLoopConfig = nullptr;
  const Core::Enemies::EnemiesConfig* EnemiesConfig = nullptr;
  const Core::Buffs::BuffsConfig* BuffsConfig = nullptr;
  const Core::Traps::TrapsConfig* TrapsConfig = nullptr;
  const Core::DamageTexts::DamageTextConfig* DamageTextConfig = nullptr;
  const Core::Players::PlayersConfig* PlayersConfig = nullptr;
  const Meta::Currencies::CurrenciesConfig* CurrenciesConfig = nullptr;
  const Core::Effects::EffectsConfig* EffectsConfig = nullptr;
  const Meta::Sounds::SoundsOptionsConfig* SoundsOptionsConfig = nullptr;
  const Meta::MenuLoop::MenuConfig* MenuConfig = nullptr;
  const Meta::MenuLoop::HeroesConfig* HeroesConfig = nullptr;
  // Shared by both halves of the game: the player and the traps take it in battle, and the soft
  // currency, the upgrades and the save repair take it for the menu, so a change to its data
  // reaches them all.
  const Meta::Upgrades::UpgradesConfig* UpgradesConfig = nullptr;
  const Core::Characters::CharactersConfig* CharactersConfig = nullptr;
  // Read even when cheats are disabled, though it is handed on only when they are enabled.
  const Core::Cheats::CheatsConfig* CheatsConfig = nullptr;
  const Meta::Settings::SettingsConfig* SettingsConfig = nullptr;
  const Meta::PlayerInfo::PlayerInfoConfig* PlayerInfoConfig = nullptr;
  const Core::CharacterStatuses::CharacterStatusesConfig* CharacterStatusesConfig = nullptr;
  const Meta::Tutorial::TutorialConfig* TutorialConfig = nullptr;
  const Core::DamageTexts::MultiKillCounterConfig* MultiKillCounterConfig = nullptr;

  // A new field needs its own line in here, or it stays null and a service that is given it by
  // reference would be built from a null pointer.
  void Read(Engine::AssetReader& in) override;
};

}  // namespace App
