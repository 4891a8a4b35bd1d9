#pragma once

#include <vector>

#include "engine/assets/config.h"
#include "engine/core/log.h"

namespace Common {

/// A subclass has a `TypeName` constant for the log, and is registered with `ENGINE_CONFIG`.
struct BaseUIAnimationConfig : Engine::Config {};

/// The base of a config that holds UI animation configs. Its `Read` takes the key "_uiAnimationConfigs".
class ConfigWithUIAnimations : public Engine::Config {
 public:
  void Read(Engine::AssetReader& in) override { in("_uiAnimationConfigs", _uiAnimationConfigs); }

  template <class T>
  const T* GetUIAnimationConfig() const {
    for (const BaseUIAnimationConfig* config : _uiAnimationConfigs) {
      if (const auto* found = dynamic_cast<const T*>(config)) return found;
    }
    Engine::Log::Error("Не удалось получить конфиг ui анимации c типу {0}", T::TypeName);
    return nullptr;
  }

 private:
  std::vector<const BaseUIAnimationConfig*> _uiAnimationConfigs;
};

}  // namespace Common
