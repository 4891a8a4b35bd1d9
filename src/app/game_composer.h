#pragma once

#include <memory>

#include "app/game_services.h"
#include "engine/scene/object.h"

namespace App {

/// On the game scene's root: makes every service once, hands each its collaborators, and starts the game.
class GameComposer : public Engine::Component {
 public:
  GameComposer();
  ~GameComposer() override;

  void Read(Engine::AssetReader& in) override;
  void OnCreate() override;
  void Start() override;

  /// Null until the scene has started.
  GameServices* Services() const;

 private:
  struct Graph;

  Engine::Ref<Common::IGameContainer> _gameContainer;
  const GameSettingsConfig* _settings = nullptr;
  std::unique_ptr<Graph> _graph;
};

}  // namespace App
