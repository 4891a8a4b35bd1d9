#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace Engine {

class Object;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over scaled time. A tween plays by itself from the next tween phase on, reads its start value
/// when it begins to play, and is killed when its target dies. Every call on an empty or ended handle does nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  /// The default is `Ease::OutQuad`.
  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  /// `count` is the number of legs. A sequence always restarts, and what is inside one cannot loop for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  /// After each change of the value, the last included.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  /// Only when it is cut short. The target may be dead by then.
  Tween OnKill(std::function<void()> callback) const;

  /// Playing, paused or yet to start.
  bool IsActive() const;
  /// Stops where it stands.
  void Kill() const;
  /// Jumps to the end, with every callback on the way.
  void Complete() const;
  void Pause() const;
  void Play() const;

  /// Completes after the tween does. Killing the tween cancels the task, and cancelling the task kills the tween.
  Task Finished() const;

  std::shared_ptr<Activity> GetActivity() const;

 protected:
  friend class Sequence;
  friend Tween TweenShare(const Tracked&, float, std::function<std::function<void(float)>()>);

  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one timeline. However long a frame is, they all run, in the order of their times. The
/// sequence is killed when its owner dies, or the target of a tween that it still has to play.
class Sequence : public Tween {
 public:
  /// The owner is whatever the callbacks capture: `Sequence(*this)`.
  explicit Sequence(const Tracked& owner);

  /// At the end of everything so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  /// Together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;

  float Duration() const;
};

/// The most general tween. `begin` runs when it starts to play, and returns what to call with each eased share.
Tween TweenShare(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin);

/// Takes a float, an int or a `Vec2` from what `get` returns at the start to `to`, through `set`.
template <class T, class Get, class Set>
Tween TweenValue(const Tracked& target, Get get, Set set, T to, float duration) {
  return TweenShare(target, duration, [=] {
    return [set, to, from = static_cast<T>(get())](float share) {
      if constexpr (std::is_integral_v<T>) {
        set(static_cast<T>(std::round(std::lerp(static_cast<double>(from), static_cast<double>(to), share))));
      } else {
        set(share == 1 ? to : Lerp(from, to, share));
      }
    };
  });
}

/// Takes a member of the target to `to`: `TweenField(*group, group->Alpha, 0.0f, 0.3f)`.
template <class T>
Tween TweenField(const Tracked& target, T& field, T to, float duration) {
  return TweenValue(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

// The tweens of one axis leave the other alone.
Tween TweenPosition(Object& object, Vec2 to, float duration);
Tween TweenPositionX(Object& object, float to, float duration);
Tween TweenLocalPosition(Object& object, Vec2 to, float duration);
Tween TweenLocalPositionX(Object& object, float to, float duration);
Tween TweenLocalPositionY(Object& object, float to, float duration);
Tween TweenAnchoredPosition(Object& object, Vec2 to, float duration);
Tween TweenAnchoredPositionY(Object& object, float to, float duration);
Tween TweenScale(Object& object, float to, float duration);
/// These two turn the shortest way.
Tween TweenRotation(Object& object, float to, float duration);
Tween TweenLocalRotation(Object& object, float to, float duration);
/// Adds any angle, whole turns included.
Tween TweenLocalRotationBy(Object& object, float degrees, float duration);

}  // namespace Engine
