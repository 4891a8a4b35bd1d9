#pragma once

#include <optional>
#include <vector>

#include "engine/core/module.h"
#include "engine/tween/tween.h"

namespace Engine {

/// What a `Tween` points at: a change of one value, or a timeline of others.
class TweenState : public Activity, public std::enable_shared_from_this<TweenState> {
 public:
  TweenState(const Tracked& target, double duration) : Duration(duration), _target(&target) {}

  bool IsRunning() const override { return _isRunning; }
  bool IsKilled() const { return _isKilled; }
  void Cancel() override;

  const Tracked& Target() const { return *_target; }
  bool HasLostTarget() const;
  /// Of all its legs.
  double TotalDuration() const;
  /// Moves on to a time since its start.
  void Seek(double time);
  void Place(double time, std::shared_ptr<TweenState> child);
  /// Stops, telling nobody, and lets go of its callbacks, which may hold the tween itself.
  void Release();

  double Duration;  // of one leg
  double Elapsed = 0;
  double LastAppendTime = 0;
  int Loops = 1;
  Engine::LoopType LoopType = Engine::LoopType::Restart;
  Engine::Ease Ease = Engine::Ease::OutQuad;
  std::optional<Engine::Curve> Curve;
  bool IsPaused = false;
  bool IsNested = false;

  std::function<std::function<void(float)>()> Begin;  // empty for a timeline
  std::function<void()> OnUpdate, OnComplete, OnKill;
  std::vector<TaskSource> Waits;

 private:
  struct Entry {
    double Start, End;
    std::shared_ptr<TweenState> Child;
  };

  void ApplyValue(double legs);
  void PlayTimeline(double legs);
  void PlayLegTo(double time);
  void Rewind();

  Ref<const Tracked> _target;
  std::function<void(float)> _apply;
  std::vector<Entry> _entries;  // by start
  double _cursor = -1;          // within the leg; before the start, so that what lies at 0 is still ahead
  int _leg = 0;
  bool _isRunning = true;
  bool _isKilled = false;
};

/// Plays every tween that is not inside a sequence.
class TweenPlayer : public Module<TweenPlayer> {
 public:
  ~TweenPlayer() { Clear(); }

  void Adopt(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Advance(float deltaTime);
  /// Drops every tween, and tells nobody.
  void Clear();

  int Count() const;

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
