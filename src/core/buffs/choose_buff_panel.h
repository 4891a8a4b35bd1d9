/*
 * A card holds the key of the offer it shows and hands that key out when its button is tapped. The
 * setters only display what they are given; whether the offer is affordable or already bought is
 * decided by the caller.
 */
#pragma once

#include <string>

#include "core/buffs/buff_type_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Core::Buffs {

/// One card of the shop.
class ChooseBuffPanel : public Engine::Component {
 public:
  Buffs::BuffTypeData BuffTypeData;
  // Carries the key, so one listener can serve several cards.
  Engine::Event<Buffs::BuffTypeData> OnBuyButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  void SetRarity(Engine::Sprite back, Engine::Sprite iconBack, Engine::Sprite rarityBack, const std::string& name);
  void SetIcon(Engine::Sprite sprite) { _iconImage->Sprite = sprite; }
  void SetBuyCost(int cost);
  void SetBuffType(Buffs::BuffTypeData key) { BuffTypeData = key; }
  void SetBuffInfoText(const std::string& text) { _infoText->SetText(text); }
  void SetBuyButtonInteractable(bool value, Engine::Sprite sprite, Engine::Color color);
  /// Words the button, so it comes after `SetBuyCost`.
  void SetBought(bool value);
  void CopyFrom(const ChooseBuffPanel& other);

 private:
  Engine::Ref<Engine::Image> _backImage, _iconBackImage, _iconImage, _rarityBackImage;
  Engine::Ref<Engine::Text> _rarityText, _infoText, _costText, _buyButtonText;
  Engine::Ref<Engine::Button> _buyButton;
  Engine::Ref<Engine::Object> _coinIconGO;
  // Set by `SetBuyCost` from a cost of 0 and kept for `SetBought`, which is not told the price.
  bool _isFree = false;
};

}  // namespace Core::Buffs
