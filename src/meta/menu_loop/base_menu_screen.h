#pragma once

#include "common/screens/base_screen.h"
#include "common/ui/top_panel.h"
#include "meta/currencies/currency_panel.h"

namespace Meta::MenuLoop {

class BottomPanel;
class PlayerInfoPanel;

/// The menu's top panel; "MenuTopPanel" in templates.
class TopPanel : public Common::BaseTopPanel {
 public:
  Engine::Ref<Currencies::SoftCurrencyPanel> SoftCurrencyPanel;
  Engine::Ref<MenuLoop::PlayerInfoPanel> PlayerInfoPanel;

  void Read(Engine::AssetReader& in) override;
};

/// A screen of the menu, with its own copy of the bottom bar.
class BaseMenuScreen : public Common::BaseScreen {
 public:
  Engine::Ref<MenuLoop::BottomPanel> BottomPanel;  // optional

  void Read(Engine::AssetReader& in) override;
};

/// Null unless it is a menu screen with a top panel.
TopPanel* MenuTopPanelOf(const Common::BaseScreen& screen);

}  // namespace Meta::MenuLoop
