#pragma once

#include "engine/assets/config.h"

namespace Meta::Settings {

/// The settings screen has nothing to tune so far.
struct SettingsConfig : Engine::Config {};

}  // namespace Meta::Settings
