/*
 * Loads the battle's top panel and finds it on a screen.
 */
#include "core/game_loop/base_game_screen.h"

namespace Core::GameLoop {

ENGINE_COMPONENT_NAMED(TopPanel, "GameTopPanel");

void TopPanel::Read(Engine::AssetReader& in) {
  BaseTopPanel::Read(in);
  in("_coreGameCurrencyPanel", CoreGameCurrencyPanel);
}

TopPanel* GameTopPanelOf(const Common::BaseScreen& screen) {
  // A screen of another kind gives null even with such a panel.
  return dynamic_cast<const BaseGameScreen*>(&screen) ? dynamic_cast<TopPanel*>(screen.TopPanel.Get()) : nullptr;
}

}  // namespace Core::GameLoop
