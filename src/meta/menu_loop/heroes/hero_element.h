#pragma once

#include "engine/ui/button.h"
#include "meta/menu_loop/heroes/hero_progress_view.h"

namespace Meta::MenuLoop {

/// One hero's card in the grid. It can unfold a panel with a button to look at the hero and one to select them.
class HeroElement : public Engine::Component, public HeroProgressView {
 public:
  Engine::Event<HeroElement&> OnElementButtonClick;
  Engine::Event<HeroElement&> OnOpenButtonClick;
  Engine::Event<HeroElement&> OnSelectButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  /// Its panel is unfolded; this says nothing of who the current hero is.
  bool IsSelected() const { return _selectPanelGO->IsActiveSelf(); }
  void SetSelectedPanelActive(bool value) { _selectPanelGO->SetActive(value); }

  void SetBackColor(Engine::Color color) { _backImage->Color = color; }
  void SetIconImage(Engine::Sprite sprite) { _iconImage->Sprite = sprite; }
  void SetCardSliderFillSprite(Engine::Sprite sprite) { _cardProgressSliderFillImage->Sprite = sprite; }
  void SetSelectedHero(bool value);
  void SetIsOpened(bool value);

 private:
  Engine::Ref<Engine::Button> _elementButton;
  Engine::Ref<Engine::Button> _openButton;
  Engine::Ref<Engine::Button> _selectButton;
  Engine::Ref<Engine::Image> _backImage;
  Engine::Ref<Engine::Image> _iconImage;
  Engine::Ref<Engine::Image> _cardProgressSliderFillImage;
  Engine::Ref<Engine::Object> _selectPanelGO;
  Engine::Ref<Engine::Object> _selectedHeroGO;
  Engine::Ref<Engine::Object> _lockedGO;
};

}  // namespace Meta::MenuLoop
