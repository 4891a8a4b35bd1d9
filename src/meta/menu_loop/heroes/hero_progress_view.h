#pragma once

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Meta::MenuLoop {

/// What a hero's card and the hero screen both show: the name, the level, and the cards toward the next level.
class HeroProgressView {
 public:
  /// Its keys stand among those of the component that it is part of.
  void Read(Engine::AssetReader& in);

  void SetNameText(const std::string& name) { _nameText->SetText(name); }
  void SetLevelText(int level);
  void SetCardCount(int currentCount, int targetCount);
  /// When set, it takes the place of the card count.
  void SetIsMaxLevel(bool value);

 private:
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Text> _levelText;
  Engine::Ref<Engine::Text> _cardCountText;
  Engine::Ref<Engine::Slider> _cardProgressSlider;
  Engine::Ref<Engine::Object> _levelUpPossibleGO;
};

}  // namespace Meta::MenuLoop
