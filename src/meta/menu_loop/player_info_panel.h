#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// The player's level and experience bar, on the menu's top panel.
class PlayerInfoPanel : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  void SetPlayerLevelText(int level) { _playerLevelText->SetText(std::to_string(level)); }
  void SetPlayerExpSliderValue(float value) { _playerExpSlider->SetValue(value); }

 private:
  Engine::Ref<Engine::Image> _avatarImage;
  Engine::Ref<Engine::Slider> _playerExpSlider;
  Engine::Ref<Engine::Text> _playerNameText;
  Engine::Ref<Engine::Text> _playerLevelText;
};

}  // namespace Meta::MenuLoop
