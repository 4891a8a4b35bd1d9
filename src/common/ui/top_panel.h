/*
 * Passes taps on the settings button on as an event, and gives panels a common base that holds
 * that button.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Common {

class SettingsButton : public Engine::Component {
 public:
  Engine::Event<> OnSettingsButtonClick;

  void Read(Engine::AssetReader& in) override { in("_settingsButton", _settingsButton); }
  void Start() override { _settingsButton->OnClick.Relay(this, OnSettingsButtonClick); }

 private:
  Engine::Ref<Engine::Button> _settingsButton;
};

/// What the menu's and the battle's top panels share.
class BaseTopPanel : public Engine::Component {
 public:
  Engine::Ref<Common::SettingsButton> SettingsButton;

  // A subclass that overrides this has to call it, or both references stay unread.
  void Read(Engine::AssetReader& in) override;

 private:
  Engine::Ref<Engine::Object> _panelGO;
};

}  // namespace Common
