/*
 * Reads a screen's two optional parts, so that a template may leave them out.
 */
#include "common/screens/base_screen.h"

#include "common/ui/top_panel.h"

namespace Common {

void BaseScreen::Read(Engine::AssetReader& in) {
  in.Optional("_topPanel", TopPanel);
  in.Optional("_safeAreaTransform", SafeAreaTransform);
}

}  // namespace Common
