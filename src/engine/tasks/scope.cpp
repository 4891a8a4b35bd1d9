#include "engine/tasks/scope.h"

#include <utility>

namespace Engine {

void Scope::Add(std::shared_ptr<Activity> activity) {
  if (!activity || !activity->IsRunning()) return;
  std::erase_if(_activities, [](const std::weak_ptr<Activity>& entry) {
    const auto old = entry.lock();
    return !old || !old->IsRunning();
  });
  _activities.push_back(activity);
}

void Scope::End() {
  for (const auto& entry : std::exchange(_activities, {})) {
    if (const auto activity = entry.lock()) activity->Cancel();
  }
}

}  // namespace Engine
