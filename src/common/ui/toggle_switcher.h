#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Common {

/// A switch with a sliding knob.
class ToggleSwitcher : public Engine::Component {
 public:
  /// Raised on a tap, before the switch flips.
  Engine::Event<> OnSwitchButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { _switchButton->OnClick.Add(this, &ToggleSwitcher::OnTap); }

  void SetActive(bool value);
  void Switch() { SetActive(!_isActive); }

 private:
  void OnTap();

  float _switchDuration = 0.2f;
  Engine::Ref<Engine::Object> _activePoint;
  Engine::Ref<Engine::Object> _inactivePoint;
  Engine::Ref<Engine::Object> _toggleRoot;
  Engine::Ref<Engine::Button> _switchButton;
  Engine::Ref<Engine::Object> _activeLookGO;  // one of these two is shown
  Engine::Ref<Engine::Object> _inactiveLookGO;
  bool _isActive = false;
  Engine::Tween _switchTween;
};

}  // namespace Common
