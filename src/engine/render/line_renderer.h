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
};

}  // namespace Engine
