#pragma once

#include <vector>

#include "core/characters/character_panel.h"

namespace Core::Characters {

/// Keeps the panels of a crowd from covering each other. Each frame, clear it and add them all in the same order.
class PanelStack {
 public:
  void Clear() { _taken.clear(); }
  /// Glides the panel to the lowest place that those before it leave free.
  void Add(CharacterPanel& panel, float deltaTime);

 private:
  std::vector<Engine::Rect> _taken;  // lowest first
};

}  // namespace Core::Characters
