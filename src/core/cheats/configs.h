/*
 * Holds the template from which the cheat panel is made.
 */
#pragma once

#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Core::Cheats {

// Declared only, which spares users of the config the view's header.
class CheatsView;

struct CheatsConfig : Engine::Config {
  Engine::Template<CheatsView> CheatsViewTemplate;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Core::Cheats
