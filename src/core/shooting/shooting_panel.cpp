/*
 * Loads the aim panel's parts and writes the power and the angle into its texts.
 */
#include "core/shooting/shooting_panel.h"

#include "common/utils/string_formatter.h"

namespace Core::Shooting {

ENGINE_COMPONENT(ShootingPanel);

void ShootingPanel::Read(Engine::AssetReader& in) {
  in("_panelGO", _panelGO);
  in("_panelTransform", PanelTransform);
  in("_powerText", _powerText);
  in("_angleText", _angleText);
}

void ShootingPanel::SetPower(float powerPercent) {
  _powerText->SetText(Common::StringFormatter::FormatFloatNumber(powerPercent));
}

// The cast drops the fraction: 37.9 shows as 37.
void ShootingPanel::SetAngle(float angle) { _angleText->SetText(std::to_string(static_cast<int>(angle))); }

}  // namespace Core::Shooting
