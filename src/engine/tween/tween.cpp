/*
 * Makes tweens and sequences as light handles on a shared `TweenState`, which `StartTween`
 * registers with the `TweenPlayer`. The functions for positions, scale and rotation supply a way
 * to read the start and a way to write progress. Setters return the handle so that calls can be
 * chained, and callbacks are taken up just while the tween is active. A sequence is itself a
 * tween, which grows as others are placed in it by time.
 */
#include "engine/tween/tween.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_player.h"

namespace Engine {
namespace {

std::shared_ptr<TweenState> StartTween(const Tracked& target, float duration) {
  // Negative and NaN durations both become 0.
  auto state = std::make_shared<TweenState>(target, duration > 0 ? duration : 0);
  TweenPlayer::Get().Adopt(state);
  return state;
}

/// One of an object's three kinds of position.
struct Place {
  Vec2 (Object::*Get)() const;
  void (Object::*Set)(Vec2);
};

constexpr Place InWorld{&Object::Position, &Object::SetPosition};
constexpr Place InParent{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Place FromAnchors{&Object::AnchoredPosition, &Object::SetAnchoredPosition};

Tween Move(Object& object, Place place, Vec2 to, float duration) {
  return TweenValue(
      object, [&object, place] { return (object.*place.Get)(); },
      [&object, place](Vec2 value) { (object.*place.Set)(value); }, to, duration);
}

Tween MoveAxis(Object& object, Place place, int axis, float to, float duration) {
  const auto set = [&object, place, axis](float value) {
    // Read afresh at every step, so another tween can move the other axis at the same time without
    // being overwritten.
    Vec2 position = (object.*place.Get)();
    position[axis] = value;
    (object.*place.Set)(position);
  };
  return TweenValue(
      object, [&object, place, axis] { return (object.*place.Get)()[axis]; }, set, to, duration);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->Ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (_state) _state->Curve = curve;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!_state) return *this;
  // Any count but `Forever` is raised to at least 1, so 0 plays once.
  _state->Loops = count == Forever ? Forever : std::max(count, 1);
  _state->LoopType = type;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  // Dropped without a word once the tween has ended; otherwise it replaces the callback set
  // before.
  if (IsActive()) _state->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsActive()) _state->OnComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
  if (IsActive()) _state->OnKill = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsRunning(); }

void Tween::Kill() const {
  if (_state) _state->Cancel();
}

// Looping forever leaves no end to seek to, so such a tween is cancelled instead.
void Tween::Complete() const {
  // A callback may overwrite this very handle.
  if (const auto state = _state) state->Loops == Forever ? state->Cancel() : state->Seek(state->TotalDuration());
}

void Tween::Pause() const {
  if (_state) _state->IsPaused = true;
}

void Tween::Play() const {
  if (_state) _state->IsPaused = false;
}

Task Tween::Finished() const {
  if (_state && _state->IsKilled()) return TaskSource().GetTask();  // cancelled, as nobody is left to complete it
  // An empty handle or a tween that ran to its end gives a completed task, and the waiting flow
  // goes straight on.
  if (!IsActive()) return {};
  const TaskSource& wait = _state->Waits.emplace_back();
  // Cancelling the waiting flow ends the tween too. The pointer is weak because the state owns
  // `Waits`: a shared one would make it own itself.
  wait.OnCancel([tween = std::weak_ptr(_state)] {
    if (const auto state = tween.lock()) state->Cancel();
  });
  return wait.GetTask();
}

std::shared_ptr<Activity> Tween::GetActivity() const { return _state; }

Sequence::Sequence(const Tracked& owner) : Tween(StartTween(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After `AppendInterval(0.5)` on a new sequence, an appended tween starts at 0.5, and one joined
  // next does too.
  _state->LastAppendTime = _state->Duration;
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  // A `Join` right after this starts with the gap, not after it.
  _state->LastAppendTime = _state->Duration;
  _state->Duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // A call is a tween of no length, with the sequence's owner for its target.
  auto call = std::make_shared<TweenState>(_state->Target(), 0);
  call->OnComplete = std::move(callback);
  return Append(Tween(std::move(call)));
}

Sequence Sequence::Join(const Tween& tween) const {
  if (tween.IsActive()) _state->Place(_state->LastAppendTime, tween._state);
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  // Leaves `LastAppendTime` alone, so a later `Join` still lines up with the last append.
  if (tween.IsActive()) _state->Place(std::max(time, 0.0f), tween._state);
  return *this;
}

float Sequence::Duration() const { return static_cast<float>(_state->Duration); }

// `begin` is stored and not called here. When it is called, it reads the start and returns the
// function that applies each share.
Tween TweenShare(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin) {
  auto state = StartTween(target, duration);
  state->Begin = std::move(begin);
  return Tween(std::move(state));
}

Tween TweenPosition(Object& object, Vec2 to, float duration) { return Move(object, InWorld, to, duration); }
Tween TweenPositionX(Object& object, float to, float duration) { return MoveAxis(object, InWorld, 0, to, duration); }
Tween TweenLocalPosition(Object& object, Vec2 to, float duration) { return Move(object, InParent, to, duration); }

Tween TweenLocalPositionX(Object& object, float to, float duration) {
  return MoveAxis(object, InParent, 0, to, duration);
}

Tween TweenLocalPositionY(Object& object, float to, float duration) {
  return MoveAxis(object, InParent, 1, to, duration);
}

Tween TweenAnchoredPosition(Object& object, Vec2 to, float duration) { return Move(object, FromAnchors, to, duration); }

Tween TweenAnchoredPositionY(Object& object, float to, float duration) {
  return MoveAxis(object, FromAnchors, 1, to, duration);
}

Tween TweenScale(Object& object, float to, float duration) {
  return TweenValue(
      object, [&object] { return object.LocalScale(); }, [&object](Vec2 scale) { object.SetLocalScale(scale); },
      Vec2(to), duration);
}

Tween TweenRotation(Object& object, float to, float duration) {
  return TweenShare(object, duration, [&object, to] {
    return [&object, to, from = object.Rotation()](float share) {
      // `from` stays fixed, so each step is worked out from the start and no error builds up.
      object.SetRotation(from + DeltaAngle(from, to) * share);
    };
  });
}

Tween TweenLocalRotation(Object& object, float to, float duration) {
  return TweenShare(object, duration, [&object, to] {
    return [&object, to, from = object.LocalRotation()](float share) {
      object.SetLocalRotation(from + DeltaAngle(from, to) * share);
    };
  });
}

Tween TweenLocalRotationBy(Object& object, float degrees, float duration) {
  return TweenShare(object, duration, [&object, degrees] {
    return [&object, degrees, from = object.LocalRotation()](float share) {
      // No `DeltaAngle` here, so whole turns count: 720 at a share of 0.5 adds 360.
      object.SetLocalRotation(from + degrees * share);
    };
  });
}

}  // namespace Engine
