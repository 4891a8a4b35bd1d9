/*
 * Registers the terrain component and reads its one asset field.
 */
#include "core/terrains/terrain_view.h"

namespace Core::Terrains {

ENGINE_COMPONENT(TerrainView);

void TerrainView::Read(Engine::AssetReader& in) { in("_playerPoint", PlayerPoint); }

}  // namespace Core::Terrains
