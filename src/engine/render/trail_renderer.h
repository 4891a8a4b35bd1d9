#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon that fades behind its object.
class TrailRenderer : public Renderer {
 public:
  Color StartColor, EndColor;
  float Time = 0.4f;  // seconds that a point lives
  float StartWidth = 0.15f;
  bool Emitting = false;

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;
};

}  // namespace Engine
