/*
 * Draws the outline first and the line over it, so that the ink shows at the sides: width 0.1 with
 * outline 0.05 makes 0.2.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/shapes.h"

namespace Engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Read(AssetReader& in) {
  Renderer::Read(in);
  in("width", _width);
  in("color", _color);
  in("outlineWidth", _outlineWidth);
  in("outlineColor", _outlineColor);
}

void LineRenderer::Draw(Painter& painter) {
  if (_outlineWidth > 0) DrawLine(painter, Points, _width + 2 * _outlineWidth, _outlineColor);
  DrawLine(painter, Points, _width, _color);
}

}  // namespace Engine
