/*
 * Names the scene to load and the loading scene to unload afterwards; both names are required.
 */
#pragma once

#include <string>

#include "engine/assets/config.h"

namespace Meta::Loading {

struct LoadingConfig : Engine::Config {
  std::string GameSceneName;
  std::string LoadingSceneName;

  void Read(Engine::AssetReader& in) override {
    in.Required("_gameSceneName", GameSceneName);
    in.Required("_loadingSceneName", LoadingSceneName);
  }
};

}  // namespace Meta::Loading
