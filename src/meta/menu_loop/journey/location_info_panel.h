/*
 * Puts small setters over the parts of a card, so that the journey system can fill it without
 * knowing its layout. Read must have bound the references before Start or a setter runs, as they
 * are used unchecked.
 */
#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// The card of one location: its boss, its loot, its difficulty, and the button that starts a run there.
class LocationInfoPanel : public Engine::Component {
 public:
  // Public because the menu loop hands this button's object to the tutorial as the target of a
  // hint.
  Engine::Ref<Engine::Button> StartLevelButton;
  // Relayed by each card, but the journey system listens to the middle one only.
  Engine::Event<> OnStartLevelButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override { StartLevelButton->OnClick.Relay(this, OnStartLevelButtonClick); }

  void SetIconSkin(const std::string& skinName) { _iconSkeletonGraphic->SetSkin(skinName); }
  void SetDescriptionText(const std::string& text) { _descriptionText->SetText(text); }
  void SetSoftRewardText(const std::string& text) { _softRewardText->SetText(text); }
  void SetOpened(bool opened);
  void SetDifficulty(const std::string& text, Engine::Sprite backSprite, Engine::Color bossBackColor);

 private:
  Engine::Ref<Engine::SkeletonAnimation> _iconSkeletonGraphic;
  Engine::Ref<Engine::Text> _descriptionText;
  Engine::Ref<Engine::Text> _softRewardText;
  Engine::Ref<Engine::Object> _closedGO;
  Engine::Ref<Engine::Text> _difficultyText;
  Engine::Ref<Engine::Image> _difficultyBackImage;
  Engine::Ref<Engine::Image> _bossBackImage;
};

}  // namespace Meta::MenuLoop
