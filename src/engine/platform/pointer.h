#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/module.h"

namespace Engine {

/// The state behind `Input`. What happens between frames is queued, and each frame takes it up to and including the
/// first press or release.
class Pointer : public Module<Pointer> {
 public:
  enum class Action { Move, Press, Release };

  void Queue(Action action, Vec2 position) { _queue.push_back({action, position}); }
  /// Where it will be once all that is queued has been taken.
  Vec2 LatestPosition() const { return _queue.empty() ? Position : _queue.back().Position; }
  void BeginFrame();

  Vec2 Position{0};
  bool IsDown = false, WentDown = false, WentUp = false;

 private:
  struct Entry {
    Pointer::Action Action;
    Vec2 Position;
  };

  std::deque<Entry> _queue;
};

}  // namespace Engine
