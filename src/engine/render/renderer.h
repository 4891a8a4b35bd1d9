#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/object.h"

namespace Engine {

class Painter;

/// A component that draws. In the world, higher sorting orders are drawn later, and equal ones in the order of the
/// tree. Under a `Canvas` the canvas's order counts instead, so anything that draws can be part of the UI.
class Renderer : public Component {
 public:
  int SortingOrder = 0;  // "order"

  void Read(AssetReader& in) override;
  void Present(DrawState& state) override;
  /// Called only for frames that are drawn, so it must not change the game.
  virtual void Draw(Painter& painter) = 0;
};

/// Art in the world, around its pivot.
class SpriteRenderer : public Renderer {
 public:
  Engine::Sprite Sprite;  // "sprite"
  Engine::Color Color;    // "color"

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;
};

}  // namespace Engine
