/*
 * Reads the bar and the percent text from the template, and writes that text.
 */
#include "meta/loading/loading_screen.h"

#include "common/utils/string_formatter.h"

namespace Meta::Loading {

ENGINE_COMPONENT(LoadingScreen);

void LoadingScreen::Read(Engine::AssetReader& in) {
  // Without this call the fields of the base screen would stay unread.
  BaseScreen::Read(in);
  in("_progressSlider", ProgressSlider);
  in("_percentText", _percentText);
}

void LoadingScreen::SetProgressText(float value) {
  _percentText->SetText(fmt::format("Loading {0}%", Common::StringFormatter::FormatFloatNumber(value)));
}

}  // namespace Meta::Loading
