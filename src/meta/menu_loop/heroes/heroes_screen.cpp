/*
 * Reads the grid's layout and picks the row for each new card.
 */
#include "meta/menu_loop/heroes/heroes_screen.h"

#include <algorithm>

namespace Meta::MenuLoop {

ENGINE_COMPONENT(HeroesScreen);

void HeroesScreen::Read(Engine::AssetReader& in) {
  BaseMenuScreen::Read(in);
  in("_heroElementContainers", _heroElementContainers);
  in("_heroElementInRow", _heroElementInRow);
  // GetPossibleHeroElementContainer relies on both checks: an empty list would make size() - 1
  // wrap around, and 0 cards per row would divide by zero.
  if (_heroElementContainers.empty()) in.Fail("_heroElementContainers", "the grid needs a row");
  if (_heroElementInRow < 1) in.Fail("_heroElementInRow", "a row holds at least one card");
}

Engine::Object& HeroesScreen::GetPossibleHeroElementContainer() const {
  // With 3 per row and 2 rows, the fourth card gets 3 / 3 = row 1, and the seventh gets 2, capped
  // to 1.
  const std::size_t row = HeroElements.size() / static_cast<std::size_t>(_heroElementInRow);
  return *_heroElementContainers[std::min(row, _heroElementContainers.size() - 1)];
}

}  // namespace Meta::MenuLoop
