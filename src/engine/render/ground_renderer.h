#pragma once

#include "engine/render/landscape.h"
#include "engine/render/renderer.h"

namespace Engine {

class ChainCollider;

/// Draws a `Landscape`, whose keys it takes, along the points of a collider, so that the ground is seen exactly where
/// it is met. Past the collider's ends it goes on level. The collider may be moved, but not turned or scaled.
class GroundRenderer : public Renderer {
 public:
  void Read(AssetReader& in) override;
  void OnCreate() override;
  void Draw(Painter& painter) override;

 private:
  Ref<ChainCollider> _ground;  // "ground"
  Landscape _landscape;
  double _born = 0;
};

}  // namespace Engine
