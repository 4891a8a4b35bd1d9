#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Common {

/// A switch with a sliding knob.
class ToggleSwitcher : public Engine::Component {
 public:
  /// Raised on a tap, while `IsActive` is still the state before it.
  Engine::Event<> OnSwitchButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { _switchButton->OnClick.Add(this, &ToggleSwitcher::OnTap); }

  bool IsActive() const { return _isActive; }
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
