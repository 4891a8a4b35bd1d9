/*
 * Loads the settings as its object is created, then on start builds the services and sets the menu
 * loop going, with cheats added only if the settings enable them.
 */
#include "app/game_composer.h"

#include "core/cheats/cheat_system.h"

namespace App {

constexpr std::string_view GameSettingsConfigPath = "Configs/GameSettingsConfig";

ENGINE_COMPONENT(GameComposer);

void GameComposer::Read(Engine::AssetReader& in) { in("_gameContainer", _gameContainer); }

// Here, a broken asset fails the scene's load.
void GameComposer::OnCreate() { _settings = &Engine::LoadConfig<GameSettingsConfig>(GameSettingsConfigPath); }

void GameComposer::Start() {
  _services = std::make_unique<GameServices>(*_settings, *_gameContainer);
  GameServices& game = *_services;
  // The initializer's scope owns the menu's flow, so it is kept in a member and not a temporary.
  // Declared below the services, it is destroyed before them.
  _gameInitializer.emplace(game.MenuLoop).Initialize();

  if (!_settings->IsCheatsEnabled) return;
  _cheatSystem = std::make_unique<Core::Cheats::CheatSystem>(game.SoftCurrency, game.Storage, game.GameLoop,
                                                             game.PlayerCards, *_settings->CheatsConfig);
  _cheatSystem->Initialize();
}

}  // namespace App
