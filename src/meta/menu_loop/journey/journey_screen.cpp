/*
 * Reads the arrows and the three cards from the asset after the base screen's own fields, then
 * relays the arrows' clicks as events of the screen.
 */
#include "meta/menu_loop/journey/journey_screen.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(JourneyScreen);

void JourneyScreen::Read(Engine::AssetReader& in) {
  BaseMenuScreen::Read(in);
  in("_leftButton", LeftButton);
  in("_rightButton", RightButton);
  in("_mainLocationInfoPanel", MainLocationInfoPanel);
  in("_leftLocationInfoPanel", LeftLocationInfoPanel);
  in("_rightLocationInfoPanel", RightLocationInfoPanel);
}

void JourneyScreen::Start() {
  LeftButton->OnClick.Relay(this, OnLeftButtonClick);
  RightButton->OnClick.Relay(this, OnRightButtonClick);
}

}  // namespace Meta::MenuLoop
