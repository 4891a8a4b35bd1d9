/*
 * Fills the game scene's settings from their asset, one key for each field, and then checks that
 * the screens config offers a template for three screens that the game cannot do without.
 */
#include "app/game_settings_config.h"

#include "core/game_loop/game_end_screen.h"
#include "core/game_loop/game_screen.h"
#include "meta/settings/settings_screen.h"

namespace App {
namespace {

// Compares the class of each template's prototype, so a subclass of `Screen` is enough, just as it
// is when the screen manager looks for a template.
template <class Screen>
void RequireScreen(Engine::AssetReader& in, const Common::ScreensConfig& screens) {
  const auto isIt = [](const auto& each) { return dynamic_cast<const Screen*>(each.Prototype()) != nullptr; };
  if (std::ranges::any_of(screens.ScreenTemplates, isIt)) return;
  // Reported against this asset's `_screensConfig` key, but the text gives the path of the screens
  // config, since the missing template belongs in that one's list.
  in.Fail("_screensConfig", fmt::format("\"_screenTemplates\" of {} has no {}", screens.AssetPath(), Screen::TypeName));
}

}  // namespace

// The screen checks have to follow the reads, because they dereference `ScreensConfig`.
void GameSettingsConfig::Read(Engine::AssetReader& in) {
  in("_isCheatsEnabled", IsCheatsEnabled);
  in("_shootingConfig", ShootingConfig);
  in("_terrainsConfig", TerrainsConfig);
  in("_screensConfig", ScreensConfig);
  in("_gameCameraConfig", GameCameraConfig);
  in("_gameLoopConfig", GameLoopConfig);
  in("_enemiesConfig", EnemiesConfig);
  in("_buffsConfig", BuffsConfig);
  in("_trapsConfig", TrapsConfig);
  in("_damageTextConfig", DamageTextConfig);
  in("_playersConfig", PlayersConfig);
  in("_currenciesConfig", CurrenciesConfig);
  in("_effectsConfig", EffectsConfig);
  in("_soundsOptionsConfig", SoundsOptionsConfig);
  in("_menuConfig", MenuConfig);
  in("_heroesConfig", HeroesConfig);
  in("_upgradesConfig", UpgradesConfig);
  in("_charactersConfig", CharactersConfig);
  in("_cheatsConfig", CheatsConfig);
  in("_settingsConfig", SettingsConfig);
  in("_playerInfoConfig", PlayerInfoConfig);
  in("_characterStatusesConfig", CharacterStatusesConfig);
  in("_tutorialConfig", TutorialConfig);
  in("_multiKillCounterConfig", MultiKillCounterConfig);

  // No run could be played, or left, without these.
  RequireScreen<Core::GameLoop::GameScreen>(in, *ScreensConfig);
  RequireScreen<Core::GameLoop::GameEndScreen>(in, *ScreensConfig);
  RequireScreen<Meta::Settings::SettingsScreen>(in, *ScreensConfig);
}

}  // namespace App
