/*
 * Moves single values and whole timelines to a given time. The player adds each frame's delta to
 * the elapsed time of its top-level states and seeks them there. A state with `Begin` turns that
 * time into an eased share, while a timeline seeks its children, which may be timelines too.
 * Callbacks can cancel a state midway, so `_isRunning` is tested again after they run.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

double TweenState::TotalDuration() const {
  return Loops == Tween::Forever ? std::numeric_limits<double>::infinity() : Duration * Loops;
}

void TweenState::Cancel() {
  if (!_isRunning) return;
  // Keeps the state alive while its callbacks run. The flag drops before them, so a nested
  // `Cancel` returns at once.
  const auto self = shared_from_this();
  _isRunning = false;
  _isKilled = true;
  for (const Entry& entry : _entries) entry.Child->Cancel();
  if (OnKill) OnKill();
  for (const TaskSource& wait : std::exchange(Waits, {})) wait.Cancel();
}

bool TweenState::HasLostTarget() const {
  // A child that has already ended no longer needs its target.
  return !_target || std::ranges::any_of(_entries, [](const Entry& entry) {
    return entry.Child->IsRunning() && entry.Child->HasLostTarget();
  });
}

void TweenState::Seek(double time) {
  if (!_isRunning) return;
  if (HasLostTarget()) return Cancel();

  // Frame lengths are floats, and their sum may fall a hair short of the end.
  const bool isAtEnd = time + 1e-6 >= TotalDuration() || Duration <= 0;
  // At the end this is a whole number, so the last value is exact; a zero duration never divides.
  const double legs = isAtEnd ? std::max(Loops, 1) : time / Duration;
  Begin ? ApplyValue(legs) : PlayTimeline(legs);
  if (_isRunning && OnUpdate) OnUpdate();
  if (!_isRunning || !isAtEnd) return;

  _isRunning = false;
  if (OnComplete) OnComplete();
  for (const TaskSource& wait : std::exchange(Waits, {})) wait.Complete();
}

void TweenState::ApplyValue(double legs) {
  // The very end of a leg belongs to that leg, not to the next.
  const double leg = std::max(std::ceil(legs) - 1, 0.0);
  // With two legs, 2.0 gives leg 1 and share 1, and a yoyo turns that into 0, back at the start.
  auto share = static_cast<float>(legs - leg);
  if (LoopType == Engine::LoopType::Yoyo && std::fmod(leg, 2) == 1) share = 1 - share;
  if (!_apply) _apply = Begin();
  _apply(Curve ? Curve->Evaluate(share) : Evaluate(Ease, share));
}

void TweenState::PlayTimeline(double legs) {
  while (_isRunning && legs > _leg + 1) {
    PlayLegTo(Duration);
    // `Rewind` sets `_isRunning` again, so a timeline killed by a callback must leave before it.
    if (!_isRunning) return;
    const int nextLeg = _leg + 1;
    Rewind();
    _leg = nextLeg;
  }
  PlayLegTo((legs - _leg) * Duration);
}

void TweenState::PlayLegTo(double time) {
  // Stops at every start and end on the way, so that a long frame plays out as many short ones would.
  while (_isRunning && _cursor < time) {
    // With children over 0 to 1 and 1 to 2, going from 0.5 to 3 stops at 1, 2 and 3.
    double stop = time;
    for (const Entry& entry : _entries) {
      if (entry.Start > _cursor) stop = std::min(stop, entry.Start);
      if (entry.End > _cursor) stop = std::min(stop, entry.End);
    }
    _cursor = stop;
    for (std::size_t index = 0; _isRunning && index < _entries.size() && _entries[index].Start <= stop; ++index) {
      _entries[index].Child->Seek(stop - _entries[index].Start);
    }
  }
}

void TweenState::Rewind() {
  _isRunning = true;
  _cursor = -1;
  _leg = 0;
  // `_apply` survives this, so a repeated child starts from the value it first read.
  for (const Entry& entry : _entries) entry.Child->Rewind();
}

void TweenState::Place(double time, std::shared_ptr<TweenState> child) {
  if (child->Loops == Tween::Forever) Panic("a tween inside a sequence cannot loop for ever");
  child->IsNested = true;
  const double end = time + child->TotalDuration();
  Duration = std::max(Duration, end);
  // `upper_bound` keeps children with equal starts in the order they were placed.
  _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::Start), {time, end, std::move(child)});
}

void TweenState::Release() {
  _isRunning = false;
  for (const Entry& entry : std::exchange(_entries, {})) entry.Child->Release();
  Begin = nullptr;
  _apply = nullptr;
  OnUpdate = OnComplete = OnKill = nullptr;
  Waits.clear();
}

void TweenPlayer::Advance(float deltaTime) {
  // Tweens that the callbacks start wait for the next frame.
  for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
    // The reference is to the state, not to the vector's slot, so it outlasts growth of `_tweens`
    // during callbacks.
    TweenState& tween = *_tweens[index];
    if (tween.IsNested) continue;
    if (!tween.IsPaused) {
      tween.Seek(tween.Elapsed += deltaTime);
    } else if (tween.HasLostTarget()) {
      tween.Cancel();
    }
  }

  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(_tweens, [&](const auto& tween) {
    // Nested states leave the list without a release, because their sequence still plays them.
    if (!tween->IsNested && !tween->IsRunning()) ended.push_back(tween);
    return tween->IsNested || !tween->IsRunning();
  });
  for (const auto& tween : ended) tween->Release();
}

void TweenPlayer::Clear() {
  for (const auto& tween : std::exchange(_tweens, {})) tween->Release();
}

int TweenPlayer::Count() const {
  return static_cast<int>(
      std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsRunning() && !tween->IsNested; }));
}

}  // namespace Engine
