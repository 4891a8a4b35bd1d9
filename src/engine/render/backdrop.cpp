/*
 * Draws what lies behind a scene: a strip of colours that covers the view, or a landscape along a
 * line. Both read the base's key before their own, and at each draw ask the base for an origin
 * that depends on the current view.
 */
#include "engine/render/backdrop.h"

#include "engine/core/time.h"
#include "engine/render/shapes.h"

namespace Engine {

ENGINE_COMPONENT(SkyGradient);
ENGINE_COMPONENT(ParallaxLayer);

void Backdrop::Read(AssetReader& in) {
  Renderer::Read(in);
  in("distance", _distance);
}

void ReadValue(AssetReader& in, SkyGradient::Stop& stop) { in.Tuple(stop.Height, stop.Color); }

void SkyGradient::Read(AssetReader& in) {
  Backdrop::Read(in);
  in("stops", _stops);
  // Draw takes the first and the last stop, so the list must hold one.
  if (_stops.empty()) in.Fail("stops", "expected at least one");
}

void SkyGradient::Draw(Painter& painter) {
  const Rect view = painter.View();
  const float base = OriginFor(view).y;
  std::vector<Vertex> vertices;
  const auto addRow = [&](float y, Color color) {
    vertices.insert(vertices.end(), {{{view.Min.x, y}, color}, {{view.Max.x, y}, color}});
  };
  // The outer colours run on to the view's edges: with base 0, a first stop at -2 and a view from
  // -5, the rows at -5 and -2 are equal in colour.
  addRow(std::min(view.Min.y, base + _stops.front().Height), _stops.front().Color);
  for (const Stop& stop : _stops) addRow(base + stop.Height, stop.Color);
  addRow(std::max(view.Max.y, base + _stops.back().Height), _stops.back().Color);
  DrawStrip(painter, vertices, 2);
}

void ParallaxLayer::Read(AssetReader& in) {
  Backdrop::Read(in);
  in("line", _line);
  in("floor", _floor);
  _landscape.Read(in);
}

void ParallaxLayer::OnCreate() { _born = Time::Now(); }

void ParallaxLayer::Draw(Painter& painter) {
  _landscape.Draw(painter, {.Origin = OriginFor(painter.View()),
                            .Line = Landscape::Line::Along(_line),
                            .Floor = _floor,
                            .Time = static_cast<float>(Time::Now() - _born),
                            .Seed = SortingOrder});
}

}  // namespace Engine
