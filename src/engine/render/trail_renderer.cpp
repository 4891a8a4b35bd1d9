#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/shapes.h"

namespace Engine {
namespace {

// Along a smooth flight most marks would show nothing that a straight line between their neighbours does not, and
// every one of them costs four vertices in each picture. So the newest mark is moved on with the object until the path
// has bent by more than this (the sine of the angle), or the mark has come this many units from the one before it.
constexpr float MostBend = 0.03f;
constexpr float LongestStep = 1;

/// A cross product that is small against the two lengths means that `next` goes on straight from `last`.
bool GoesOnStraight(Vec2 last, Vec2 next) {
  const float lengths = glm::length(last) * glm::length(next);
  return glm::dot(last, next) > 0 && std::abs(last.x * next.y - last.y * next.x) <= MostBend * lengths;
}

}  // namespace

ENGINE_COMPONENT(TrailRenderer);

// The last phase of the frame, when nothing will move the object again before it is drawn.
void TrailRenderer::Layout(float) {
  const double now = Engine::Time::Now();
  // The oldest mark that has run out stays while the next has not, so that the tail can shrink smoothly towards it.
  const auto hasRunOut = [&](const Mark& mark) { return now - mark.Born >= Time; };
  const auto live = std::ranges::find_if_not(_marks, hasRunOut);
  if (live == _marks.end()) {
    _marks.clear();
  } else if (live != _marks.begin()) {
    _marks.erase(_marks.begin(), live - 1);
  }
  if (!Emitting) return;

  const Vec2 position = Owner().Position();
  if (!_marks.empty() && _marks.back().Position == position) return;
  if (const std::size_t count = _marks.size(); count >= 2) {
    const Vec2 before = _marks[count - 2].Position;
    Mark& last = _marks.back();
    if (glm::length(position - before) <= LongestStep &&
        GoesOnStraight(last.Position - before, position - last.Position)) {
      last = {position, now};
      return;
    }
  }
  _marks.push_back({position, now});
}

void TrailRenderer::Draw(Painter& painter) {
  if (_marks.size() < 2 || Time <= 0) return;
  const double now = Engine::Time::Now();
  const auto ageOf = [&](const Mark& mark) { return static_cast<float>(now - mark.Born) / Time; };
  const auto pointAt = [&](Vec2 position, float age) {
    return RibbonPoint{position, StartWidth * (1 - age), Lerp(StartColor, EndColor, age)};
  };

  // Drawing happens on one thread, so the points keep their room from one trail and one frame to the next.
  static std::vector<RibbonPoint> ribbon;
  ribbon.clear();
  // The tail ends where the oldest mark's age reaches the trail's time, between it and the next.
  const float oldest = ageOf(_marks[0]), next = ageOf(_marks[1]);
  if (oldest > 1 && oldest > next) {
    ribbon.push_back(pointAt(Lerp(_marks[0].Position, _marks[1].Position, (oldest - 1) / (oldest - next)), 1));
  } else {
    ribbon.push_back(pointAt(_marks[0].Position, oldest));
  }
  for (auto mark = _marks.begin() + 1; mark != _marks.end(); ++mark)
    ribbon.push_back(pointAt(mark->Position, ageOf(*mark)));
  DrawRibbon(painter, ribbon);
}

}  // namespace Engine
