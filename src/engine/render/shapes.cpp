#include "engine/render/shapes.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

/// The corners of a strip's triangles depend only on its length and on `across`, and a shorter strip's are the start
/// of a longer one's: so they are worked out once, as far as the longest strip yet.
std::span<const int> StripIndices(int runs, int across) {
  static std::array<std::vector<int>, 5> known;  // by `across`; no shape uses more than 4
  std::vector<int>& indices = known.at(static_cast<std::size_t>(across));
  const std::size_t perRun = static_cast<std::size_t>(across - 1) * 6;
  const std::size_t needed = static_cast<std::size_t>(runs - 1) * perRun;
  for (int run = static_cast<int>(indices.size() / perRun) * across; indices.size() < needed; run += across) {
    for (int corner = run; corner + 1 < run + across; ++corner) {
      const int beyond = corner + across;
      indices.insert(indices.end(), {corner, corner + 1, beyond, corner + 1, beyond + 1, beyond});
    }
  }
  return std::span(indices).first(needed);
}

}  // namespace

// Drawing happens on one thread, so the buffers below are kept from one call to the next and never given back: a frame
// then makes its shapes without asking for memory.

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points) {
  static std::vector<Vertex> vertices;
  vertices.clear();
  const float pixel = painter.PixelSize();
  for (std::size_t index = 0; index < points.size(); ++index) {
    const auto& [position, width, color] = points[index];
    const Vec2 before = Normalized(position - points[index > 0 ? index - 1 : index].Position);
    const Vec2 after = Normalized(points[std::min(index + 1, points.size() - 1)].Position - position);
    const Vec2 along = Normalized(before + after);
    // A corner is widened to keep the line's thickness, but only so far, or a sharp one would grow a spike.
    const float squareness = std::max({glm::dot(along, before), glm::dot(along, after), 0.6f});
    const Vec2 side = Vec2(-along.y, along.x) / squareness;

    const Vec2 core = side * std::max(width - pixel, 0.0f) / 2.0f;
    const Vec2 rim = core + side * pixel;
    // What is thinner than a pixel grows paler instead.
    const Color solid = color.WithAlpha(color.A * std::min(width / pixel, 1.0f));
    const Color clear = color.WithAlpha(0);
    vertices.insert(
        vertices.end(),
        {{position + rim, clear}, {position + core, solid}, {position - core, solid}, {position - rim, clear}});
  }
  DrawStrip(painter, vertices, 4);
}

void DrawLine(Painter& painter, std::span<const Vec2> points, float width, Color color) {
  static std::vector<RibbonPoint> ribbon;
  ribbon.clear();
  for (const Vec2 point : points) ribbon.push_back({point, width, color});
  DrawRibbon(painter, ribbon);
}

void FillBelow(Painter& painter, std::span<const Vec2> edge, float bottom, Color color, Color deepColor,
               float fadeDepth) {
  static std::vector<Vertex> vertices;
  const Vec2 feather(0, painter.PixelSize() * 1.2f);
  const bool fades = deepColor != color;
  const int across = fades ? 4 : 3;
  vertices.resize(edge.size() * across);
  auto vertex = vertices.begin();
  for (const Vec2 point : edge) {
    const float height = std::max(point.y - bottom, 0.0f);
    const float fade = std::min(fadeDepth, height);
    const Color low = Lerp(color, deepColor, fade / fadeDepth);
    *vertex++ = {point + feather, color.WithAlpha(0)};
    *vertex++ = {point, color};
    if (fades) *vertex++ = {point - Vec2(0, fade), low};
    *vertex++ = {point - Vec2(0, height), low};
  }
  DrawStrip(painter, vertices, across);
}

void DrawStrip(Painter& painter, std::span<const Vertex> vertices, int across) {
  const int count = static_cast<int>(vertices.size());
  if (count < 2 * across) return;
  painter.DrawTriangles(vertices, StripIndices(count / across, across));
}

}  // namespace Engine
