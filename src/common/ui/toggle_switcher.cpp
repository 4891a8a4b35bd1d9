/*
 * Keeps the two looks and the sliding root in step with one flag. A tap raises the event, flips
 * the flag and ends in `SetActive`, which other code may also call directly to set a state.
 */
#include "common/ui/toggle_switcher.h"

namespace Common {

ENGINE_COMPONENT(ToggleSwitcher);

void ToggleSwitcher::Read(Engine::AssetReader& in) {
  in("_switchDuration", _switchDuration);
  in("_activePoint", _activePoint);
  in("_inactivePoint", _inactivePoint);
  in("_toggleRoot", _toggleRoot);
  in("_switchButton", _switchButton);
  in("_activeLookGO", _activeLookGO);
  in("_inactiveLookGO", _inactiveLookGO);
}

void ToggleSwitcher::SetActive(bool value) {
  _isActive = value;
  _activeLookGO->SetActive(_isActive);
  _inactiveLookGO->SetActive(!_isActive);
  // The old slide is killed first, or after a quick second tap two tweens would pull the root
  // towards opposite ends.
  _switchTween.Kill();
  const float x = (_isActive ? _activePoint : _inactivePoint)->LocalPosition().x;
  _switchTween = Engine::TweenLocalPositionX(*_toggleRoot, x, _switchDuration).SetEase(Engine::Ease::Linear);
}

void ToggleSwitcher::OnTap() {
  OnSwitchButtonClick.Raise();
  Switch();
}

}  // namespace Common
