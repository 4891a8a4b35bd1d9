#include "engine/tasks/task.h"

#include <cmath>
#include <exception>

#include "engine/assets/asset_reader.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"

namespace Engine {
namespace {

double WholeMilliseconds(float seconds) { return std::trunc(seconds * 1000) / 1000.0; }

}  // namespace

Task Task::promise_type::get_return_object() {
  auto state = std::make_shared<TaskState>();
  state->Flow = std::coroutine_handle<promise_type>::from_promise(*this);
  _state = state.get();
  Scheduler::Get().Adopt(state);
  return Task(std::move(state));
}

// Here and not in `return_void`, which a `co_return` calls before the flow's locals are destroyed.
std::suspend_always Task::promise_type::final_suspend() noexcept {
  _state->Complete();
  return {};
}

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const AssetError&) {
    Scheduler::Get().RethrowAtSweep(std::current_exception());  // the game cannot go on without its assets
  } catch (const std::exception& error) {
    Log::Error("A flow ended with an error: {}", error.what());
  }
  _state->Cancel();
}

bool Task::IsRunning() const { return _state && _state->IsRunning(); }

bool Task::IsCancelled() const { return _state && _state->Now == TaskState::Status::Cancelled; }

void Task::Cancel() const {
  if (_state) _state->Cancel();
}

std::shared_ptr<Activity> Task::GetActivity() const { return _state; }

bool Task::await_suspend(std::coroutine_handle<promise_type> flow) const {
  TaskState& waiter = *flow.promise()._state;
  if (!waiter.IsRunning() || IsCancelled()) {
    waiter.Cancel();
    Cancel();
    return true;  // and is never resumed
  }
  if (!IsRunning()) return false;
  waiter.Awaited = _state;
  _state->Waiters.push_back(waiter.weak_from_this());
  return true;
}

TaskSource::TaskSource() {
  // The sources count themselves apart from the tasks, so that the last of them can cancel.
  const auto state = std::make_shared<TaskState>();
  _state = std::shared_ptr<TaskState>(state.get(), [state](TaskState*) { state->Cancel(); });
}

Task TaskSource::GetTask() const { return Task(_state->shared_from_this()); }
void TaskSource::Complete() const { _state->Complete(); }
void TaskSource::Cancel() const { _state->Cancel(); }
void TaskSource::OnCancel(std::function<void()> callback) const { _state->OnCancel = std::move(callback); }

Task Delay(float seconds) { return Scheduler::Get().WaitUntil(Time::Now() + WholeMilliseconds(seconds), false); }

Task NextFrame() { return Scheduler::Get().WaitUntil(Time::UnscaledNow() + 1e-4, true); }

}  // namespace Engine
