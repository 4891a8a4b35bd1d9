/*
 * Binds the parts of the upgrades screen after those of its base, and shows how far up the ladder
 * the player's level reaches.
 */
#include "meta/menu_loop/upgrades/upgrades_screen.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(UpgradesScreen);

void UpgradesScreen::Read(Engine::AssetReader& in) {
  BaseMenuScreen::Read(in);
  in("_elementsScrollRect", ElementsScrollRect);
  in("_playerLevelProgressSlider", PlayerLevelProgressSlider);
  in("_lockGO", _lockGO);
  in("_contentVerticalLayoutGroup", ContentVerticalLayoutGroup);
  in("_closePopupButton", ClosePopupButton);
  in("_upgradeInfoPanel", UpgradeInfoPanel);
  in("_enabledCloudsRoot", EnabledCloudsRoot);
  in("_disabledCloudsRoot", DisabledCloudsRoot);
  in("_upgradeEffectContainer", UpgradeEffectContainer);
  in("_minYPanelPoint", MinYPanelPoint);
}

// The lock goes away only at 1, which LevelProgress returns once the last link's level is reached.
void UpgradesScreen::SetPlayerLevelProgressSlider(float value) {
  _lockGO->SetActive(value < 1);
  PlayerLevelProgressSlider->SetValue(value);
}

}  // namespace Meta::MenuLoop
