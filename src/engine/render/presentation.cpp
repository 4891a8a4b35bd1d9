#include "engine/render/presentation.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace Engine {

void Presentation::Gather() {
  _items.clear();
  Camera = nullptr;
  Gather(Scenes::Root(), {.Out = this});
  std::ranges::stable_sort(_items, {},
                           [](const Item& item) { return std::pair(item.State.IsOnScreen, item.State.Order); });
}

void Presentation::Gather(const Object& object, DrawState state) {
  // Between two pictures the tree has mostly left the cache, and each object and component is a memory of its own:
  // asking for all of them at once lets their waits overlap.
  const bool mayPresent = object.MayPresent();
  if (mayPresent) {
    for (const auto& component : object.Components()) __builtin_prefetch(component.get());
  }
  for (const auto& child : object.Children()) __builtin_prefetch(child.get());
  const std::size_t firstItem = _items.size();
  if (mayPresent) {
    for (const auto& component : object.Components()) {
      if (component->IsLive()) component->Present(state);
    }
  }
  // Only now has every component had its say.
  for (std::size_t index = firstItem; index < _items.size(); ++index) {
    Item& item = _items[index];
    item.State = state;
    if (item.Picture && !state.IsInCanvas) item.State.Order = item.Picture->SortingOrder;
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) Gather(*child, state);
  }
}

void Presentation::Show(Renderer& renderer) { _items.push_back({&renderer, &renderer, std::nullopt, {}}); }

}  // namespace Engine
