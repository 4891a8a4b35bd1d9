#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/tasks/scope.h"

namespace Engine {

class TaskState;

/// A flow that waits: a coroutine, a delay, or something else that ends later. A coroutine runs at once up to its
/// first wait, and goes on if its caller drops the task.
///
/// Cancelling travels both ways, with no exception: a flow that waits for something cancelled ends there, and a
/// cancelled flow cancels what it waits for. An ended flow's locals are destroyed by the end of the frame.
class Task {
 public:
  class promise_type {
   public:
    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

   private:
    friend class Task;
    TaskState* _state = nullptr;
  };

  /// A task that is already complete.
  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  bool IsCancelled() const;
  void Cancel() const;
  std::shared_ptr<Activity> GetActivity() const;

  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> flow) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TaskState> _state;
};

/// A task that is ended by hand. Copies share the task; when the last copy dies first, the task is cancelled.
class TaskSource {
 public:
  TaskSource();

  Task GetTask() const;
  /// Resumes the waiting flows before it returns.
  void Complete() const;
  void Cancel() const;
  /// Runs if the task is cancelled, from either side.
  void OnCancel(std::function<void()> callback) const;

 private:
  std::shared_ptr<TaskState> _state;
};

/// Waits in scaled time, cut to whole milliseconds, and at least until the next task phase.
Task Delay(float seconds);
/// Waits for a later frame's task phase, whatever the time scale.
Task NextFrame();

}  // namespace Engine
