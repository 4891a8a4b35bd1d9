/*
 * Passes a click on the row's button on as an event that carries the row itself, which tells a
 * shared listener which row was chosen.
 */
#include "meta/menu_loop/upgrades/upgrade_element.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(UpgradeElement);

void UpgradeElement::Read(Engine::AssetReader& in) {
  in("_selectButton", _selectButton);
  in("_backImage", _backImage);
  in("_iconImage", _iconImage);
  in("_valueText", _valueText);
  in("_levelPanelGO", _levelPanelGO);
  in("_levelText", _levelText);
}

void UpgradeElement::Start() {
  _selectButton->OnClick.Add(this, [this] { OnSelectButtonClick.Raise(*this); });
}

// The level is written even when the panel is hidden.
void UpgradeElement::SetLevelPanel(bool isActive, int level) {
  _levelPanelGO->SetActive(isActive);
  _levelText->SetText(std::to_string(level));
}

}  // namespace Meta::MenuLoop
