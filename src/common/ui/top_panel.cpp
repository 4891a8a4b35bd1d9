/*
 * Registers `SettingsButton` and reads the references that `BaseTopPanel` holds.
 */
#include "common/ui/top_panel.h"

namespace Common {

ENGINE_COMPONENT(SettingsButton);

void BaseTopPanel::Read(Engine::AssetReader& in) {
  in("_panelGO", _panelGO);
  in("_settingsButton", SettingsButton);
}

}  // namespace Common
