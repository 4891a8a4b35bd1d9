#pragma once

#include "common/scene/interfaces.h"
#include "core/terrains/configs.h"
#include "core/terrains/interfaces.h"

namespace Core::Terrains {

/// Makes the terrain at the start of a run, and removes it when the run is left.
class TerrainSpawner final : public ITerrainSpawner {
 public:
  TerrainSpawner(Common::IGameContainer& gameContainer, const TerrainsConfig& terrainsConfig)
      : _gameContainer(gameContainer), _terrainsConfig(terrainsConfig) {}

  Engine::Ref<TerrainView> Spawn(const Engine::Template<TerrainView>& terrainTemplate) override;
  void Clear() override;

 private:
  Common::IGameContainer& _gameContainer;
  [[maybe_unused]] const TerrainsConfig& _terrainsConfig;
  Engine::Ref<TerrainView> _terrainView;
};

}  // namespace Core::Terrains
