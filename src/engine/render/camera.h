#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Shows the world around its object's position. The picture is taken through the first live camera.
class Camera : public Component {
 public:
  float OrthoSize = 12;          // "orthoSize": half the height of the view, in world units
  Color Background{0, 0, 0, 1};  // "background"

  void Read(AssetReader& in) override;
  void Present(DrawState& state) override;

  /// From the world to logical screen pixels.
  Affine Projection() const;
  Vec2 WorldToScreen(Vec2 point) const { return Projection().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return Projection().Inverse().Point(point); }
};

}  // namespace Engine
