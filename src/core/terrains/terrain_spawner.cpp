/*
 * Remembers the terrain it spawned last, so that Clear can destroy it. Clearing with none spawned
 * does nothing.
 */
#include "core/terrains/terrain_spawner.h"

namespace Core::Terrains {

Engine::Ref<TerrainView> TerrainSpawner::Spawn(const Engine::Template<TerrainView>& terrainTemplate) {
  _terrainView = terrainTemplate.Instantiate(&_gameContainer.Container());
  return _terrainView;
}

void TerrainSpawner::Clear() {
  if (_terrainView) _terrainView->Owner().Destroy();
  _terrainView = nullptr;
}

}  // namespace Core::Terrains
