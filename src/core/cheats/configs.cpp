/*
 * Reads the template of the cheat panel from the asset.
 */
#include "core/cheats/configs.h"

#include "core/cheats/cheats_view.h"

namespace Core::Cheats {

void CheatsConfig::Read(Engine::AssetReader& in) { in("_cheatsViewTemplate", CheatsViewTemplate); }

}  // namespace Core::Cheats
