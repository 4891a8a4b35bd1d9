#pragma once

#include <memory>
#include <optional>

#include "app/game_services.h"
#include "app/initializers.h"
#include "core/cheats/interfaces.h"
#include "engine/scene/object.h"

namespace App {

/// On the game scene's root: owns that scene's services, and starts the game.
class GameComposer : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnCreate() override;
  void Start() override;

  /// Null until the scene has started.
  GameServices* Services() const { return _services.get(); }

 private:
  Engine::Ref<Common::IGameContainer> _gameContainer;
  const GameSettingsConfig* _settings = nullptr;
  std::unique_ptr<GameServices> _services;
  std::optional<GameInitializer> _gameInitializer;
  std::unique_ptr<Core::Cheats::ICheatSystem> _cheatSystem;
};

}  // namespace App
