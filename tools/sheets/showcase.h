#pragma once

#include "support/screen_tours.h"

namespace Sheets {

/// Plays five moments that show the game at its best, for the README.
void Showcase(glm::ivec2 windowSize, const Testing::Look& look);

}  // namespace Sheets
