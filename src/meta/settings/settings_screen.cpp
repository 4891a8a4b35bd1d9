/*
 * Loads the buttons and switches of the settings screen from its asset, then relays the clicks of
 * the two buttons as the screen's own events.
 */
#include "meta/settings/settings_screen.h"

namespace Meta::Settings {

ENGINE_COMPONENT(SettingsScreen);

void SettingsScreen::Read(Engine::AssetReader& in) {
  BaseScreen::Read(in);
  in("_closeButton", _closeButton);
  in("_abandonRunButton", _abandonRunButton);
  in("_soundSwitcher", SoundSwitcher);
  in("_musicSwitcher", MusicSwitcher);
}

void SettingsScreen::Start() {
  _closeButton->OnClick.Relay(this, OnCloseButtonClick);
  _abandonRunButton->OnClick.Relay(this, OnAbandonRunButtonClick);
}

}  // namespace Meta::Settings
