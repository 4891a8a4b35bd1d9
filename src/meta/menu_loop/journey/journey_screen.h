/*
 * Holds the references that the journey system works on directly: it moves and fills the three
 * cards, switches the arrows on and off, and listens to the two events instead of the arrow
 * buttons.
 */
#pragma once

#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/journey/location_info_panel.h"

namespace Meta::MenuLoop {

/// One location's card, with its two neighbours waiting off screen.
class JourneyScreen : public BaseMenuScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.MenuLoop.UI.JourneyScreen";

  Engine::Ref<Engine::Button> LeftButton;
  Engine::Ref<Engine::Button> RightButton;
  Engine::Ref<LocationInfoPanel> MainLocationInfoPanel;
  Engine::Ref<LocationInfoPanel> LeftLocationInfoPanel;
  Engine::Ref<LocationInfoPanel> RightLocationInfoPanel;
  Engine::Event<> OnLeftButtonClick;
  Engine::Event<> OnRightButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;
};

}  // namespace Meta::MenuLoop
