/*
 * Binds the widgets of the hero screen and applies the values it is given. It decides nothing
 * about prices or levels: HeroesSystem works those out and listens to the two relayed button
 * events.
 */
#include "meta/menu_loop/heroes/hero_screen.h"

#include "common/utils/string_formatter.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(HeroStatElement);
ENGINE_COMPONENT(HeroScreen);

void HeroStatElement::Read(Engine::AssetReader& in) {
  in("_valueText", _valueText);
  in("_levelUpValueText", _levelUpValueText);
}

void HeroScreen::Read(Engine::AssetReader& in) {
  // Both bases read their own keys, and neither call covers the other.
  BaseMenuScreen::Read(in);
  HeroProgressView::Read(in);
  in("_closeButton", _closeButton);
  in("_levelUpButton", LevelUpButton);
  in("_backImage", _backImage);
  in("_cloudImages", _cloudImages);
  in("_iconSkeletonGraphic", _iconSkeletonGraphic);
  in("_heroInfoPanelBackImage", _heroInfoPanelBackImage);
  in("_levelUpText", _levelUpText);
  in("_levelUpCostText", _levelUpCostText);
  in("_attackHeroStatElement", AttackHeroStatElement);
  in("_healthHeroStatElement", HealthHeroStatElement);
  in("_defenseHeroStatElement", DefenseHeroStatElement);
  in("_extraInfoText", _extraInfoText);
  in("_levelUpEffectContainer", LevelUpEffectContainer);
}

void HeroScreen::Start() {
  _closeButton->OnClick.Relay(this, OnCloseButtonClick);
  LevelUpButton->OnClick.Relay(this, OnLevelUpButtonClick);
}

void HeroScreen::SetRarityColors(Engine::Color backColor, Engine::Color cloudColor, Engine::Color heroInfoBackColor) {
  _backImage->Color = backColor;
  for (const auto& cloud : _cloudImages) cloud->Color = cloudColor;
  _heroInfoPanelBackImage->Color = heroInfoBackColor;
}

void HeroScreen::SetLevelUpCostText(int cost) {
  _levelUpCostText->SetText(Common::StringFormatter::FormatNumber(cost));
}

void HeroScreen::SetIsMaxLevel(bool value) {
  // This method hides the base one, which is not virtual. A call through a HeroProgressView
  // reference would therefore leave the level-up button as it was.
  HeroProgressView::SetIsMaxLevel(value);
  LevelUpButton->Owner().SetActive(!value);
}

void HeroScreen::SetCanLevelUp(bool canBuy, Engine::Color textColor, Engine::Sprite buttonSprite) {
  // The button and the text are set apart, as a hero can be affordable in coins and still lack
  // cards. The caller picks a colour and sprite that fit.
  LevelUpButton->Interactable = canBuy;
  LevelUpButton->SetSprite(buttonSprite);
  _levelUpText->Color = textColor;
  _levelUpCostText->Color = textColor;
}

}  // namespace Meta::MenuLoop
