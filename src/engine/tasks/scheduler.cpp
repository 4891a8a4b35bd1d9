#include "engine/tasks/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace Engine {

void TaskState::Cancel() {
  if (!IsRunning()) return;
  const auto self = shared_from_this();
  Now = Status::Cancelled;
  if (const auto callback = std::exchange(OnCancel, nullptr)) callback();
  if (const auto awaited = Awaited.lock()) awaited->Cancel();
  for (const auto& entry : std::exchange(Waiters, {})) {
    if (const auto waiter = entry.lock()) waiter->Cancel();
  }
}

void TaskState::Complete() {
  if (!IsRunning()) return;
  const auto self = shared_from_this();
  Now = Status::Complete;
  OnCancel = nullptr;
  for (const auto& entry : std::exchange(Waiters, {})) {
    if (const auto waiter = entry.lock(); waiter && waiter->IsRunning()) waiter->Flow.resume();
  }
}

Task Scheduler::WaitUntil(double time, bool isRealTime) {
  _timers.push_back({time, isRealTime, std::make_shared<TaskState>()});
  return Task(_timers.back().State);
}

void Scheduler::ResumeDue() {
  // Frame lengths are floats: without this, thirty frames of 1/60 s might fall a hair short of half a second.
  constexpr double Slack = 1e-5;

  // Timers that the resumed flows start wait for the next frame.
  for (std::size_t index = 0, count = _timers.size(); index < count; ++index) {
    const Timer& timer = _timers[index];
    if ((timer.IsRealTime ? Time::UnscaledNow() : Time::Now()) + Slack >= timer.Due) timer.State->Complete();
  }
  std::erase_if(_timers, [](const Timer& timer) { return !timer.State->IsRunning(); });
}

void Scheduler::Sweep() {
  FreeEnded();
  if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void Scheduler::FreeEnded() {
  std::vector<std::shared_ptr<TaskState>> ended;
  std::erase_if(_flows, [&](const auto& flow) {
    if (!flow->IsRunning()) ended.push_back(flow);
    return !flow->IsRunning();
  });
  // Latest first: a flow may refer to the locals of the one that called it.
  for (auto flow = ended.rbegin(); flow != ended.rend(); ++flow) std::exchange((*flow)->Flow, nullptr).destroy();
}

void Scheduler::Clear() {
  _timers.clear();
  for (const auto& flow : _flows) flow->Now = TaskState::Status::Cancelled;
  FreeEnded();
}

int Scheduler::FlowCount() const {
  return static_cast<int>(std::ranges::count_if(_flows, [](const auto& flow) { return flow->IsRunning(); }));
}

}  // namespace Engine
