#pragma once

#include <exception>
#include <vector>

#include "engine/core/module.h"
#include "engine/tasks/task.h"

namespace Engine {

/// What a `Task` points at.
class TaskState : public Activity, public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Running, Complete, Cancelled };

  bool IsRunning() const override { return Now == Status::Running; }
  void Cancel() override;
  void Complete();

  Status Now = Status::Running;
  std::coroutine_handle<> Flow;  // empty for a task that is no coroutine
  std::weak_ptr<TaskState> Awaited;
  std::vector<std::weak_ptr<TaskState>> Waiters;
  std::function<void()> OnCancel;
};

/// Owns every flow, and ends the delays that are due. A flow's frame is freed only in `Sweep`, when no flow can be
/// running, which is what makes it safe for a flow to cancel itself.
class Scheduler : public Module<Scheduler> {
 public:
  ~Scheduler() { Clear(); }

  void Adopt(std::shared_ptr<TaskState> flow) { _flows.push_back(std::move(flow)); }
  Task WaitUntil(double time, bool isRealTime);

  void ResumeDue();
  void Sweep();
  /// Carries an error out of a flow, to whoever runs the frame.
  void RethrowAtSweep(std::exception_ptr error) { _error = std::move(error); }
  /// Drops every flow where it waits, and tells nobody.
  void Clear();

  int FlowCount() const;

 private:
  void FreeEnded();

  struct Timer {
    double Due;
    bool IsRealTime;
    std::shared_ptr<TaskState> State;
  };

  std::vector<std::shared_ptr<TaskState>> _flows;
  std::vector<Timer> _timers;
  std::exception_ptr _error;
};

}  // namespace Engine
