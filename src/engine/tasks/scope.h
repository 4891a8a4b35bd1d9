#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Something that goes on over frames and can be cut short: the state behind a `Task` or a `Tween`.
class Activity {
 public:
  virtual ~Activity() = default;
  virtual bool IsRunning() const = 0;
  virtual void Cancel() = 0;
};

/// Ties flows and tweens to the life of something: a scene object, a run, a service. Ending the scope ends them, and
/// whatever they wait for. It is safe from inside one of those flows, which then stops at its next wait.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { End(); }

  /// Takes a `Task`, a `Tween` or a `Sequence`, and hands it back.
  template <class Handle>
  Handle Own(Handle handle) {
    Add(handle.GetActivity());
    return handle;
  }

  /// The scope can be used again afterwards.
  void End();

 private:
  void Add(std::shared_ptr<Activity> activity);

  static constexpr std::size_t LeastSweep = 8;

  std::vector<std::weak_ptr<Activity>> _activities;
  std::size_t _sweepAt = LeastSweep;  // the size at which the ended are next swept out
};

}  // namespace Engine
