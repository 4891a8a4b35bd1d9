/*
 * Reads a terrain's view template, and the list of terrains, from their named asset fields.
 */
#include "core/terrains/configs.h"

#include "core/terrains/terrain_view.h"

namespace Core::Terrains {

void TerrainConfig::Read(Engine::AssetReader& in) { in("_terrainViewTemplate", TerrainViewTemplate); }

void TerrainsConfig::Read(Engine::AssetReader& in) { in("_terrainConfigs", TerrainConfigs); }

}  // namespace Core::Terrains
