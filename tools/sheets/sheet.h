#pragma once

#include <filesystem>
#include <string>

#include "support/headless.h"

namespace Sheets {

/// One picture: a grid of equal cells, in an engine of its own, in which things are stood to be looked at.
class Sheet {
 public:
  /// `cell` is in world units. The page is upright like the game's screen, so a short grid leaves its foot empty.
  Sheet(int columns, int rows, Engine::Vec2 cell);

  /// Where the feet go. Rows count from the top.
  Engine::Vec2 Floor(int column, int row) const;
  /// Draws the cell's piece of ground, with a caption under it.
  void Label(int column, int row, const std::string& caption);
  /// Tints every place where an arrow would meet a bone: red for a head, blue for a torso, green for the rest.
  void ShowHitZones();
  void Save(const std::filesystem::path& file);

  Testing::Headless& Stage() { return _engine; }

 private:
  Testing::Headless _engine;
  Engine::Vec2 _cell;
};

}  // namespace Sheets
