#pragma once

#include <vector>

#include "core/effects/purchase_effect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/upgrades/upgrade_element.h"
#include "meta/menu_loop/upgrades/upgrade_info_panel.h"

namespace Meta::MenuLoop {

/// The chain of upgrades as a ladder that is climbed from the bottom, before a sky that shows the player's level.
class UpgradesScreen : public BaseMenuScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.MenuLoop.UI.UpgradesScreen";

  Engine::Ref<Engine::ScrollView> ElementsScrollRect;
  Engine::Ref<Engine::Slider> PlayerLevelProgressSlider;
  Engine::Ref<Engine::LayoutGroup> ContentVerticalLayoutGroup;
  Engine::Ref<Engine::Button> ClosePopupButton;
  Engine::Ref<MenuLoop::UpgradeInfoPanel> UpgradeInfoPanel;
  Engine::Ref<Engine::Object> EnabledCloudsRoot;
  Engine::Ref<Engine::Object> DisabledCloudsRoot;
  Engine::Ref<Engine::Object> UpgradeEffectContainer;
  Core::Effects::PurchaseEffect UpgradeParticleSystem;
  Engine::Ref<Engine::Object> MinYPanelPoint;  // an info panel this low goes above its row instead
  /// In the order of the chain.
  std::vector<Engine::Ref<UpgradeElement>> UpgradeElements;
  Engine::Event<> OnClosePopupButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { ClosePopupButton->OnClick.Relay(this, OnClosePopupButtonClick); }

  void SetPlayerLevelProgressSlider(float value);

 private:
  Engine::Ref<Engine::Object> _lockGO;
};

}  // namespace Meta::MenuLoop
