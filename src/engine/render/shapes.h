#pragma once

#include <span>

#include "engine/render/painter.h"

// Plain shapes with edges that fade over one pixel, so that they look smooth with no multisampling.

namespace Engine {

struct RibbonPoint {
  Vec2 Position;
  float Width;
  Engine::Color Color;
};

/// A line whose width and colour change along it.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points);
/// A line of one width and colour.
void DrawLine(Painter& painter, std::span<const Vec2> points, float width, Color color);
/// Fills from `edge` down to the height `bottom`, turning from `color` to `deepColor` over the first `fadeDepth`.
void FillBelow(Painter& painter, std::span<const Vec2> edge, float bottom, Color color, Color deepColor,
               float fadeDepth);
/// Joins each run of `across` vertices to the next run.
void DrawStrip(Painter& painter, std::span<const Vertex> vertices, int across);

}  // namespace Engine
