/*
 * Fills a shop card and reports taps on its button. The price goes in first, because whether it is
 * 0 decides later how the button is worded. `CopyFrom` carries one card's look over to another for
 * the purchase animation.
 */
#include "core/buffs/choose_buff_panel.h"

#include "common/utils/string_formatter.h"

namespace Core::Buffs {

ENGINE_COMPONENT(ChooseBuffPanel);

void ChooseBuffPanel::Read(Engine::AssetReader& in) {
  in("_backImage", _backImage);
  in("_iconBackImage", _iconBackImage);
  in("_iconImage", _iconImage);
  in("_rarityBackImage", _rarityBackImage);
  in("_rarityText", _rarityText);
  in("_infoText", _infoText);
  in("_costText", _costText);
  in("_buyButtonText", _buyButtonText);
  in("_buyButton", _buyButton);
  in("_coinIconGO", _coinIconGO);
}

void ChooseBuffPanel::Start() {
  // The key is read at the tap, not at the subscription, so a card refilled by a re-draw sends its
  // new key without subscribing again.
  _buyButton->OnClick.Add(this, [this] { OnBuyButtonClick.Raise(BuffTypeData); });
}

void ChooseBuffPanel::SetRarity(Engine::Sprite back, Engine::Sprite iconBack, Engine::Sprite rarityBack,
                                const std::string& name) {
  _backImage->Sprite = back;
  _iconBackImage->Sprite = iconBack;
  _rarityBackImage->Sprite = rarityBack;
  _rarityText->SetText(name);
}

void ChooseBuffPanel::SetBuyCost(int cost) {
  _costText->SetText(Common::StringFormatter::FormatNumber(cost));
  _isFree = cost == 0;
}

void ChooseBuffPanel::SetBuyButtonInteractable(bool value, Engine::Sprite sprite, Engine::Color color) {
  _buyButton->Interactable = value;
  _buyButton->SetSprite(sprite);
  _costText->Color = color;
  _buyButtonText->Color = color;
}

// Being bought outweighs being free: a bought card says "Bought" whatever it cost. The price and
// its coin show only on a card that is still for sale at a cost above or below 0.
void ChooseBuffPanel::SetBought(bool value) {
  const bool showsPrice = !value && !_isFree;
  _costText->Owner().SetActive(showsPrice);
  _coinIconGO->SetActive(showsPrice);
  _buyButtonText->SetText(value ? "Bought" : _isFree ? "Free" : "Buy");
}

// Takes what is on display, not the state behind it: `_isFree` keeps its old value, and so do the
// button's wording, sprite and colours. `SetBought(true)` suits the copy afterwards, since it does
// not depend on `_isFree`.
void ChooseBuffPanel::CopyFrom(const ChooseBuffPanel& other) {
  SetRarity(other._backImage->Sprite, other._iconBackImage->Sprite, other._rarityBackImage->Sprite,
            other._rarityText->GetText());
  SetIcon(other._iconImage->Sprite);
  SetBuffInfoText(other._infoText->GetText());
  SetBuffType(other.BuffTypeData);
  _costText->SetText(other._costText->GetText());
  _buyButton->Interactable = other._buyButton->Interactable;
}

}  // namespace Core::Buffs
