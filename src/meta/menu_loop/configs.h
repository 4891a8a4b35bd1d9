/*
 * Holds the tunable values of the menu: the jump of the attention marks, the look of the bottom
 * bar, and the template, sprites and colours of the hero screens. The systems take these structs
 * by const reference and only read them.
 */
#pragma once

#include <string_view>

#include "common/ui/ui_animation_config.h"
#include "core/players/player_type.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"

namespace Meta::MenuLoop {

// Declared only, so that users of these configs do not pull in the whole card class.
class HeroElement;

/// An attention mark jumps, comes down, and rests for a while. Times are seconds.
struct BottomPanelAttentionUIAnimationConfig : Common::BaseUIAnimationConfig {
  static constexpr std::string_view TypeName =
      "Meta.MenuLoop.Configs.UIAnimations.BottomPanelAttentionUIAnimationConfig";

  float AnimationInDuration = 0.8f;
  float AnimationOutDuration = 0.3f;
  // Added to the mark's resting height: a mark resting at y = 10 peaks at 50.
  float TargetPositionY = 40;  // the height of the jump
  // The pause after a jump is drawn between these two, anew for each cycle.
  float MinDelay = 2;
  float MaxDelay = 5;

  void Read(Engine::AssetReader& in) override;
};

struct MenuConfig : Common::ConfigWithUIAnimations {
  Engine::Sprite SelectedBottomPanelButtonSprite;
  Engine::Sprite UnselectedBottomPanelButtonSprite;
  float SelectedIconPositionY = 55;
  float UnselectedIconPositionY = 2;
  float ChangeLocationDuration = 0.1f;  // seconds, for one slide of the journey

  void Read(Engine::AssetReader& in) override;
};

struct HeroesConfig : Engine::Config {
  Core::Players::PlayerType DefaultPlayerType = Core::Players::PlayerType::None;
  Engine::Template<HeroElement> HeroElementTemplate;
  Engine::Sprite HeroCardSliderSprite;
  Engine::Sprite HeroCardSliderFullSprite;
  // The text colours follow the coins alone, while the level-up button sprites below also depend
  // on cards and on the hero being open.
  Engine::Color EnoughCurrencyTextColor;
  Engine::Color NotEnoughCurrencyTextColor;
  Engine::Sprite EnoughCurrencyLevelUpButtonSprite;
  Engine::Sprite NotEnoughCurrencyLevelUpButtonSprite;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Meta::MenuLoop
