/*
 * Reads the screens config, the base's animations before the screen templates.
 */
#include "common/screens/configs.h"

namespace Common {

ENGINE_CONFIG(ShowScreenFromZeroUIAnimationConfig);

void ScreensConfig::Read(Engine::AssetReader& in) {
  ConfigWithUIAnimations::Read(in);
  in.Required("_screenTemplates", ScreenTemplates);
}

}  // namespace Common
