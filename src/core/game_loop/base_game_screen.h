#pragma once

#include "common/screens/base_screen.h"
#include "common/ui/top_panel.h"
#include "meta/currencies/currency_panel.h"

namespace Core::GameLoop {

/// The battle's top panel; "GameTopPanel" in templates.
class TopPanel : public Common::BaseTopPanel {
 public:
  Engine::Ref<Meta::Currencies::CoreGameCurrencyPanel> CoreGameCurrencyPanel;

  void Read(Engine::AssetReader& in) override;
};

/// A screen that is shown during a run, and shows that run's purse.
class BaseGameScreen : public Common::BaseScreen {};

/// Null unless it is an in-battle screen with a top panel.
TopPanel* GameTopPanelOf(const Common::BaseScreen& screen);

}  // namespace Core::GameLoop
