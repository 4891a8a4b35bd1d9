/*
 * Turns a click on a tab's button into an event that carries the tab's screen type, and finds the
 * bar of a given screen.
 */
#include "meta/menu_loop/bottom_panel.h"

#include "meta/menu_loop/base_menu_screen.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(BottomPanelButton);
ENGINE_COMPONENT(BottomPanel);

void BottomPanelButton::Read(Engine::AssetReader& in) {
  in("_buttonType", ButtonType);
  in("_go", _go);
  in("_button", _button);
  in("_iconImageTransform", IconImageTransform);
  in("_textGO", _textGO);
  in("_attentionTransform", AttentionTransform);
}

void BottomPanelButton::Start() {
  // The type is read when the click comes, not when the listener is added.
  _button->OnClick.Add(this, [this] { OnButtonClick.Raise(ButtonType); });
}

void BottomPanel::Read(Engine::AssetReader& in) {
  in("_panelGO", _panelGO);
  in("_buttons", Buttons);
}

BottomPanel* BottomPanelOf(const Common::BaseScreen& screen) {
  const auto* menuScreen = dynamic_cast<const BaseMenuScreen*>(&screen);
  // The bar is optional, so even a menu screen can give null here.
  return menuScreen ? menuScreen->BottomPanel.Get() : nullptr;
}

}  // namespace Meta::MenuLoop
