#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"

namespace Engine {

struct Vertex {
  Vec2 Position;
  Engine::Color Color;
};

/// What a `Renderer` draws with. Coordinates are those of `Object::World`: world units, or logical pixels on a screen
/// canvas. Whatever is out of view costs next to nothing, and everything else is batched.
class Painter {
 public:
  virtual ~Painter() = default;

  /// What can be seen.
  virtual Rect View() const = 0;
  /// The size of one pixel of the window, for soft edges.
  virtual float PixelSize() const = 0;

  /// Around its pivot, at `PixelsPerUnit`.
  virtual void DrawSprite(Sprite sprite, const Affine& transform, Color tint) = 0;
  /// Stretched over `area`, or nine-sliced if it has borders, which are then scaled by `borderScale`.
  virtual void DrawSprite(Sprite sprite, const Affine& transform, const Rect& area, Color tint, float borderScale) = 0;
  /// Plain coloured triangles.
  virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// One letter of the font standing on `origin`, or with an `outline` (a share of `size`) the ink behind it.
  virtual void DrawGlyph(char32_t letter, const Affine& transform, Vec2 origin, float size, float outline,
                         Color color) = 0;
};

}  // namespace Engine
