/*
 * Holds the view of one row: setters put sprites and texts into the parts that Read binds, and a
 * click comes out as an event. The row knows neither its index nor its link, so the listener finds
 * both from its place in the screen's list.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// One link of the chain: a rung of the upgrades screen's ladder.
class UpgradeElement : public Engine::Component {
 public:
  Engine::Event<UpgradeElement&> OnSelectButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  void SetBackImage(Engine::Sprite sprite) { _backImage->Sprite = sprite; }
  void SetIconImage(Engine::Sprite sprite) { _iconImage->Sprite = sprite; }
  void SetValueText(const std::string& text) { _valueText->SetText(text); }
  void SetLevelPanel(bool isActive, int level);

 private:
  Engine::Ref<Engine::Button> _selectButton;
  Engine::Ref<Engine::Image> _backImage;
  Engine::Ref<Engine::Image> _iconImage;
  Engine::Ref<Engine::Text> _valueText;
  Engine::Ref<Engine::Object> _levelPanelGO;
  Engine::Ref<Engine::Text> _levelText;
};

}  // namespace Meta::MenuLoop
