/*
 * Finds a place for each new rectangle by lifting it past the ones already taken.
 */
#include "common/utils/rect_stack.h"

#include <algorithm>

namespace Common {

float RectStack::Add(const Engine::Rect& home) {
  Engine::Rect place = home;
  // One upward pass is enough because `_taken` is sorted by bottom edge: a lift can only run into
  // rectangles still to come.
  for (const Engine::Rect& other : _taken) {
    if (!place.Overlaps(other)) continue;
    place.Min.y = other.Max.y;
    place.Max.y = other.Max.y + home.Size().y;
  }
  const auto bottomOf = [](const Engine::Rect& rect) { return rect.Min.y; };
  _taken.insert(std::ranges::upper_bound(_taken, place.Min.y, {}, bottomOf), place);
  return place.Min.y - home.Min.y;
}

}  // namespace Common
