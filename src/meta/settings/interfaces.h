#pragma once

#include "engine/core/ref.h"

namespace Meta::Settings {

/// Opens the settings screen from every top panel, and keeps the choice of sound and music.
class ISettingsSystem : public Engine::Tracked {
 public:
  /// Once, after the saves are loaded.
  virtual void Initialize() = 0;
};

}  // namespace Meta::Settings
