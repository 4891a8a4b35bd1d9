/*
 * Gives the settings system what it needs from the screen: two click events relayed from private
 * buttons, and two switches that it subscribes to and sets.
 */
#pragma once

#include "common/screens/base_screen.h"
#include "common/ui/toggle_switcher.h"

namespace Meta::Settings {

class SettingsScreen : public Common::BaseScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.Settings.UI.SettingsScreen";

  // An active switch means muted.
  Engine::Ref<Common::ToggleSwitcher> SoundSwitcher;
  Engine::Ref<Common::ToggleSwitcher> MusicSwitcher;

  Engine::Event<> OnCloseButtonClick;
  Engine::Event<> OnAbandonRunButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  // Acts on the object that owns the button, so the button must have been read first.
  void SetAbandonRunButtonActive(bool value) { _abandonRunButton->Owner().SetActive(value); }
  void SetSoundSwitcherActive(bool value) { SoundSwitcher->SetActive(value); }

 private:
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<Engine::Button> _abandonRunButton;
};

}  // namespace Meta::Settings
