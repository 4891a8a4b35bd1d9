/*
 * Shows progress as a bar and as text. The two are set separately, so whoever moves the slider
 * must also call SetProgressText, or they disagree.
 */
#pragma once

#include "common/screens/base_screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Meta::Loading {

class LoadingScreen : public Common::BaseScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.Loading.UI.LoadingScreen";

  Engine::Ref<Engine::Slider> ProgressSlider;

  void Read(Engine::AssetReader& in) override;

  void SetProgressText(float value);

 private:
  Engine::Ref<Engine::Text> _percentText;
};

}  // namespace Meta::Loading
