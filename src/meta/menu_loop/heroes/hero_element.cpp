/*
 * Binds the widgets of a hero card, passes its button taps on as events, and shows whether the
 * hero is current or locked.
 */
#include "meta/menu_loop/heroes/hero_element.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(HeroElement);

namespace {

constexpr Engine::Color LockedIconColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void HeroElement::Read(Engine::AssetReader& in) {
  // HeroProgressView is a plain base and not a component, so its widgets are bound only through
  // this call.
  HeroProgressView::Read(in);
  in("_elementButton", _elementButton);
  in("_openButton", _openButton);
  in("_selectButton", _selectButton);
  in("_backImage", _backImage);
  in("_iconImage", _iconImage);
  in("_cardProgressSliderFillImage", _cardProgressSliderFillImage);
  in("_selectPanelGO", _selectPanelGO);
  in("_selectedHeroGO", _selectedHeroGO);
  in("_lockedGO", _lockedGO);
}

void HeroElement::Start() {
  // Each event carries the card itself, so one handler can serve the whole grid.
  _elementButton->OnClick.Add(this, [this] { OnElementButtonClick.Raise(*this); });
  _openButton->OnClick.Add(this, [this] { OnOpenButtonClick.Raise(*this); });
  _selectButton->OnClick.Add(this, [this] { OnSelectButtonClick.Raise(*this); });
}

void HeroElement::SetSelectedHero(bool value) {
  _selectedHeroGO->SetActive(value);
  // The current hero has nothing to select, so the button gives way to the marker.
  _selectButton->Owner().SetActive(!value);
}

void HeroElement::SetIsOpened(bool value) {
  _iconImage->Color = value ? Engine::Color::White() : LockedIconColor;
  _lockedGO->SetActive(!value);
  // Only selecting is blocked; the open button still lets the player look at a locked hero.
  _selectButton->Interactable = value;
}

}  // namespace Meta::MenuLoop
