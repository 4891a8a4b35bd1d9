/*
 * Holds the data that the screen manager works from: the templates of its screens and the timing
 * of their growth from zero.
 */
#pragma once

#include "common/screens/base_screen.h"
#include "common/ui/ui_animation_config.h"
#include "engine/assets/template.h"

namespace Common {

struct ShowScreenFromZeroUIAnimationConfig : BaseUIAnimationConfig {
  static constexpr std::string_view TypeName = "Common.Configs.UIAnimations.ShowScreenFromZeroUIAnimationConfig";

  float AnimationDuration = 0.8f;

  void Read(Engine::AssetReader& in) override { in("_animationDuration", AnimationDuration); }
};

struct ScreensConfig : ConfigWithUIAnimations {
  // A template of a subclass also answers a request for its base class.
  std::vector<Engine::Template<BaseScreen>> ScreenTemplates;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Common
