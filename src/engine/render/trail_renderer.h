#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon that narrows to nothing behind its object.
class TrailRenderer : public Renderer {
 public:
  Color StartColor, EndColor;  // "startColor", "endColor"
  float Time = 0.4f;           // "time": seconds that a point lives
  float StartWidth = 0.15f;    // "startWidth"
  bool Emitting = false;       // "emitting"

  void Read(AssetReader& in) override;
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
