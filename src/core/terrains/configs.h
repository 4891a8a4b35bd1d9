#pragma once

#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Core::Terrains {

class TerrainView;

/// The field on which a location's battles are fought.
struct TerrainConfig : Engine::Config {
  Engine::Template<TerrainView> TerrainViewTemplate;

  void Read(Engine::AssetReader& in) override;
};

/// Every terrain of the game.
struct TerrainsConfig : Engine::Config {
  std::vector<const TerrainConfig*> TerrainConfigs;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Core::Terrains
