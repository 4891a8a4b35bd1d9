/*
 * Fills the menu's config structs from asset data, one key per field. The key strings are the
 * names used in the assets, so renaming a C++ field must leave its key alone.
 */
#include "meta/menu_loop/configs.h"

#include "meta/menu_loop/heroes/hero_element.h"

namespace Meta::MenuLoop {

ENGINE_CONFIG(BottomPanelAttentionUIAnimationConfig);

void BottomPanelAttentionUIAnimationConfig::Read(Engine::AssetReader& in) {
  in("_animationInDuration", AnimationInDuration);
  in("_animationOutDuration", AnimationOutDuration);
  in("_targetPositionY", TargetPositionY);
  in("_minDelay", MinDelay);
  in("_maxDelay", MaxDelay);
}

void MenuConfig::Read(Engine::AssetReader& in) {
  // The base part comes first. BottomPanelAttentionSystem later asks this config for its animation
  // settings by type.
  ConfigWithUIAnimations::Read(in);
  in("_selectedBottomPanelButtonSprite", SelectedBottomPanelButtonSprite);
  in("_unselectedBottomPanelButtonSprite", UnselectedBottomPanelButtonSprite);
  in("_selectedIconPositionY", SelectedIconPositionY);
  in("_unselectedIconPositionY", UnselectedIconPositionY);
  in("_changeLocationDuration", ChangeLocationDuration);
}

void HeroesConfig::Read(Engine::AssetReader& in) {
  // The one key here read through Required. The field starts as PlayerType::None, so the asset has
  // to name the hero.
  in.Required("_defaultPlayerType", DefaultPlayerType);
  in("_heroElementTemplate", HeroElementTemplate);
  in("_heroCardSliderSprite", HeroCardSliderSprite);
  in("_heroCardSliderFullSprite", HeroCardSliderFullSprite);
  in("_enoughCurrencyTextColor", EnoughCurrencyTextColor);
  in("_notEnoughCurrencyTextColor", NotEnoughCurrencyTextColor);
  in("_enoughCurrencyLevelUpButtonSprite", EnoughCurrencyLevelUpButtonSprite);
  in("_notEnoughCurrencyLevelUpButtonSprite", NotEnoughCurrencyLevelUpButtonSprite);
}

}  // namespace Meta::MenuLoop
