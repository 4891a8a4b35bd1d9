#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// Says what a link gives, and then one of three things: its price, that it is bought, or why it is not on sale.
class UpgradeInfoPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> PanelRectTransform;
  Engine::Event<> OnBuyButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { _buyButton->OnClick.Relay(this, OnBuyButtonClick); }

  void SetActive(bool value) { Owner().SetActive(value); }
  void SetTitleText(const std::string& text) { _titleText->SetText(text); }
  void SetInfoText(const std::string& text) { _infoText->SetText(text); }
  void SetLockInfoText(const std::string& text) { _lockInfoText->SetText(text); }
  void SetCostText(int cost);
  void SetIsEnoughCurrency(bool value);

  void SetLocked() { ShowOnly(_lockInfoText->Owner()); }
  void SetCanOpen() { ShowOnly(_buyButton->Owner()); }
  void SetOpened() { ShowOnly(*_openedGO); }

 private:
  void ShowOnly(const Engine::Object& shown);

  Engine::Ref<Engine::Button> _buyButton;
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::Text> _infoText;
  Engine::Ref<Engine::Text> _lockInfoText;
  Engine::Ref<Engine::Object> _openedGO;
  Engine::Ref<Engine::Text> _costText;
};

}  // namespace Meta::MenuLoop
