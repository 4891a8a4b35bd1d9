/*
 * Finds each panel a free place above those added before it.
 */
#include "core/characters/panel_stack.h"

#include <algorithm>

namespace Core::Characters {
namespace {

constexpr float GlideSpeed = 5;  // world units a second

}  // namespace

void PanelStack::Add(CharacterPanel& panel, float deltaTime) {
  const Engine::Rect home = panel.Footprint();
  Engine::Rect place = home;
  // One pass is enough because the list is sorted by bottom edge and the place only moves up. With
  // 0–1 and 1–2 taken, a panel of height 1 at 0 ends at 2–3.
  for (const Engine::Rect& other : _taken) {
    if (!place.Overlaps(other)) continue;
    place.Min.y = other.Max.y;
    place.Max.y = other.Max.y + home.Size().y;
  }
  const auto bottomOf = [](const Engine::Rect& rect) { return rect.Min.y; };
  // The place is inserted in order, as the next pass relies on it.
  _taken.insert(std::ranges::upper_bound(_taken, place.Min.y, {}, bottomOf), place);

  const float glide = GlideSpeed * deltaTime;
  panel.SetLift(std::clamp(place.Min.y - home.Min.y, panel.Lift() - glide, panel.Lift() + glide));
}

}  // namespace Core::Characters
