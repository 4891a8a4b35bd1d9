#include "engine/tasks/scope.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Scope::Add(std::shared_ptr<Activity> activity) {
  if (!activity || !activity->IsRunning()) return;
  // What has ended is swept out only once the list has doubled since the last sweep: a scope that owns a crowd at once,
  // such as a blast's damage texts, would otherwise look at every one of them for each new one.
  if (_activities.size() >= _sweepAt) {
    std::erase_if(_activities, [](const std::weak_ptr<Activity>& entry) {
      const auto old = entry.lock();
      return !old || !old->IsRunning();
    });
    _sweepAt = std::max(2 * _activities.size(), LeastSweep);
  }
  _activities.push_back(activity);
}

void Scope::End() {
  _sweepAt = LeastSweep;
  for (const auto& entry : std::exchange(_activities, {})) {
    if (const auto activity = entry.lock()) activity->Cancel();
  }
}

}  // namespace Engine
