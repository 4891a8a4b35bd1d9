/*
 * Declares the view of a single hero, made of three stat elements, the shared progress widgets and
 * a level-up button. HeroesSystem fills it and reacts to its events. The public members are the
 * parts that system reaches into directly.
 */
#pragma once

#include <string>
#include <vector>

#include "core/effects/purchase_effect.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/heroes/hero_progress_view.h"

namespace Meta::MenuLoop {

/// One stat of a hero, with what the next level adds to it.
class HeroStatElement : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  void SetValueText(const std::string& text) { _valueText->SetText(text); }
  void SetLevelUpValueText(const std::string& text) { _levelUpValueText->SetText(text); }
  // Hidden at the highest level, where there is no gain to show.
  void SetLevelUpTextActive(bool value) { _levelUpValueText->Owner().SetActive(value); }

 private:
  Engine::Ref<Engine::Text> _valueText;
  Engine::Ref<Engine::Text> _levelUpValueText;
};

/// One hero at full height, with the stats and the level-up button.
class HeroScreen : public BaseMenuScreen, public HeroProgressView {
 public:
  static constexpr std::string_view TypeName = "Meta.MenuLoop.UI.HeroScreen";

  // Public because the tutorial hint points at its owner object, and because its Interactable flag
  // tells HeroesSystem whether that hint can be shown.
  Engine::Ref<Engine::Button> LevelUpButton;
  Engine::Ref<HeroStatElement> AttackHeroStatElement;
  Engine::Ref<HeroStatElement> HealthHeroStatElement;
  Engine::Ref<HeroStatElement> DefenseHeroStatElement;
  Engine::Ref<Engine::Object> LevelUpEffectContainer;
  // Not read from the asset: HeroesSystem creates it inside LevelUpEffectContainer during
  // Initialize, before it is first played.
  Core::Effects::PurchaseEffect LevelUpParticleSystem;
  Engine::Event<> OnCloseButtonClick;
  Engine::Event<> OnLevelUpButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  // All clouds share one colour; the background and the info panel have their own.
  void SetRarityColors(Engine::Color backColor, Engine::Color cloudColor, Engine::Color heroInfoBackColor);
  void SetIconSkin(const std::string& skinName) { _iconSkeletonGraphic->SetSkin(skinName); }
  void SetExtraInfoText(const std::string& text) { _extraInfoText->SetText(text); }
  void SetLevelUpCostText(int cost);
  /// Also takes the level-up button away, or brings it back.
  void SetIsMaxLevel(bool value);
  // Interactable follows canBuy alone; the colour and sprite are only looks.
  void SetCanLevelUp(bool canBuy, Engine::Color textColor, Engine::Sprite buttonSprite);

 private:
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<Engine::Image> _backImage;
  // Any number of images, none included.
  std::vector<Engine::Ref<Engine::Image>> _cloudImages;
  Engine::Ref<Engine::SkeletonAnimation> _iconSkeletonGraphic;
  Engine::Ref<Engine::Image> _heroInfoPanelBackImage;
  Engine::Ref<Engine::Text> _levelUpText;
  Engine::Ref<Engine::Text> _levelUpCostText;
  Engine::Ref<Engine::Text> _extraInfoText;
};

}  // namespace Meta::MenuLoop
