#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace Testing {

struct WindowShape {
  std::string Name;
  glm::ivec2 Size;
};

void PrintTo(const WindowShape& shape, std::ostream* out);

/// From the narrowest window that the game allows to the widest.
std::vector<WindowShape> WindowShapes();

/// Called at each stop of a tour, with the game at rest and a name for what it shows.
using Look = std::function<void(TestGame&, const std::string& stop)>;

/// A walk through some of the screens, with the longest texts and the largest amounts that they have to hold.
struct ScreenTour {
  std::string Name;
  void (*Walk)(glm::ivec2 windowSize, const Look& look);
};

/// Together they visit every screen. The layout test measures the stops, and the sheet maker draws them.
std::vector<ScreenTour> ScreenTours();

}  // namespace Testing
