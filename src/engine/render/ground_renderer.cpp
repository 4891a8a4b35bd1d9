#include "engine/render/ground_renderer.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {

float HeightAt(std::span<const Vec2> points, float x) {
  const auto after = std::ranges::upper_bound(points, x, {}, &Vec2::x);
  if (after == points.begin()) return points.front().y;
  if (after == points.end()) return points.back().y;
  const Vec2 before = *(after - 1);
  return Lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

}  // namespace

ENGINE_COMPONENT(GroundRenderer);

void GroundRenderer::Read(AssetReader& in) {
  Renderer::Read(in);
  in("ground", _ground);
  _landscape.Read(in);
}

void GroundRenderer::OnCreate() { _born = Time::Now(); }

void GroundRenderer::Draw(Painter& painter) {
  if (!_ground) return;
  _landscape.Draw(painter, {.Origin = _ground->Owner().Position(),
                            .Line = [this](float x) { return HeightAt(_ground->Points(), x); },
                            .Floor = painter.View().Min.y,
                            .Time = static_cast<float>(Time::Now() - _born),
                            .Seed = SortingOrder});
}

}  // namespace Engine
