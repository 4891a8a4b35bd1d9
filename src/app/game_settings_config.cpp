#include "app/game_settings_config.h"

namespace App {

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
}

}  // namespace App
