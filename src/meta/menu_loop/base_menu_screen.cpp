/*
 * Reads the panels of the menu screens and finds the top panel of a given screen.
 */
#include "meta/menu_loop/base_menu_screen.h"

#include "meta/menu_loop/bottom_panel.h"
#include "meta/menu_loop/player_info_panel.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT_NAMED(TopPanel, "MenuTopPanel");

void TopPanel::Read(Engine::AssetReader& in) {
  BaseTopPanel::Read(in);
  in("_softCurrencyPanel", SoftCurrencyPanel);
  in("_playerInfoPanel", PlayerInfoPanel);
}

void BaseMenuScreen::Read(Engine::AssetReader& in) {
  BaseScreen::Read(in);
  in.Optional("_bottomPanel", BottomPanel);
}

TopPanel* MenuTopPanelOf(const Common::BaseScreen& screen) {
  // The first cast rules out screens from outside the menu. The second gives null for an empty
  // panel as well as for one of another type.
  return dynamic_cast<const BaseMenuScreen*>(&screen) ? dynamic_cast<TopPanel*>(screen.TopPanel.Get()) : nullptr;
}

}  // namespace Meta::MenuLoop
