/*
 * Keeps handlers in a list that is replaced and never changed in place, so whoever shares the
 * earlier one can go on reading it; each rebuilding also leaves out handlers whose owner is gone.
 */
#include "engine/core/event.h"

namespace Engine::Detail {

void HandlerList::Add(const Tracked* owner, const MethodKey& method, std::shared_ptr<const void> function) {
  std::vector<Handler> handlers;
  if (_handlers) {
    for (const Handler& handler : *_handlers) {
      // Adding an owner's method twice keeps one handler, but those with an empty key are never
      // taken for duplicates.
      if (handler.Owner == owner && handler.Method == method && method != MethodKey{}) return;
      if (handler.Owner) handlers.push_back(handler);
    }
  }
  handlers.push_back({owner, method, std::move(function)});
  _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

// A null `method` removes all that the owner added.
void HandlerList::Remove(const Tracked* owner, const MethodKey* method) {
  if (!_handlers) return;
  std::vector<Handler> handlers = *_handlers;
  std::erase_if(handlers, [&](const Handler& handler) {
    return !handler.Owner || (handler.Owner == owner && (!method || handler.Method == *method));
  });
  _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

}  // namespace Engine::Detail
