#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon that narrows to nothing behind its object.
class TrailRenderer : public Renderer {
 public:
  Color StartColor, EndColor;
  float Time = 0.4f;  // seconds that a point lives
  float StartWidth = 0.15f;
  bool Emitting = false;

  void Layout(float deltaTime) override;
  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 Position;
    double Born;
  };

  std::vector<Mark> _marks;  // oldest first
};

}  // namespace Engine
