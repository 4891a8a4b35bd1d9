/*
 * Binds the panel's parts and switches between its three exclusive states.
 */
#include "meta/menu_loop/upgrades/upgrade_info_panel.h"

#include "common/utils/string_formatter.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(UpgradeInfoPanel);

namespace {

constexpr Engine::Color TooDearColor{1, 0, 0, 1};

}  // namespace

void UpgradeInfoPanel::Read(Engine::AssetReader& in) {
  in("_panelRectTransform", PanelRectTransform);
  in("_buyButton", _buyButton);
  in("_titleText", _titleText);
  in("_infoText", _infoText);
  in("_lockInfoText", _lockInfoText);
  in("_openedGO", _openedGO);
  in("_costText", _costText);
}

void UpgradeInfoPanel::SetCostText(int cost) { _costText->SetText(Common::StringFormatter::FormatNumber(cost)); }

// Too little money disables the button and turns the price red, but ShowOnly alone decides whether
// the button is seen.
void UpgradeInfoPanel::SetIsEnoughCurrency(bool value) {
  _buyButton->Interactable = value;
  _costText->Color = value ? Engine::Color::White() : TooDearColor;
}

// Parts are compared by address, so any object other than these three would hide them all.
void UpgradeInfoPanel::ShowOnly(const Engine::Object& shown) {
  for (Engine::Object* part : {&_lockInfoText->Owner(), &_buyButton->Owner(), _openedGO.Get()})
    part->SetActive(part == &shown);
}

}  // namespace Meta::MenuLoop
