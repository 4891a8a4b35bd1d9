#pragma once

#include "core/terrains/terrain_view.h"
#include "engine/assets/template.h"

namespace Core::Terrains {

class ITerrainSpawner : public Engine::Tracked {
 public:
  /// Makes the terrain under the game container. Only the last one made is remembered.
  virtual Engine::Ref<TerrainView> Spawn(const Engine::Template<TerrainView>& terrainTemplate) = 0;
  /// Destroys it, with the arrows stuck in it.
  virtual void Clear() = 0;
};

}  // namespace Core::Terrains
