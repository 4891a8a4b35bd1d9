#pragma once

#include "common/spawners.h"
#include "core/terrains/terrain_view.h"

namespace Core::Terrains {

/// Makes the terrain under the game container. The arrows stuck in it go with it.
class ITerrainSpawner : public Common::IConcreteSpawner<TerrainView> {};

}  // namespace Core::Terrains
