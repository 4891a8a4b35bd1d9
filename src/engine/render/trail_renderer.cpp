#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/shapes.h"

namespace Engine {

ENGINE_COMPONENT(TrailRenderer);

// The last phase of the frame, when nothing will move the object again before it is drawn.
void TrailRenderer::Layout(float) {
  const double now = Engine::Time::Now();
  std::erase_if(_marks, [&](const Mark& mark) { return now - mark.Born >= Time; });
  if (!Emitting) return;
  const Vec2 position = Owner().Position();
  if (_marks.empty() || _marks.back().Position != position) _marks.push_back({position, now});
}

void TrailRenderer::Draw(Painter& painter) {
  if (_marks.size() < 2 || Time <= 0) return;
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(_marks.size());
  for (const Mark& mark : _marks) {
    const float age = static_cast<float>(Engine::Time::Now() - mark.Born) / Time;
    ribbon.push_back({mark.Position, StartWidth * (1 - age), Lerp(StartColor, EndColor, age)});
  }
  DrawRibbon(painter, ribbon);
}

}  // namespace Engine
