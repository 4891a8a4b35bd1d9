#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// An inked line through points of the world.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> Points;

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;

 private:
  float _width = 0.1f;      // "width", without the outline
  Color _color;             // "color"
  float _outlineWidth = 0;  // "outlineWidth", on each side
  Color _outlineColor;      // "outlineColor"
};

}  // namespace Engine
