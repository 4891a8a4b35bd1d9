#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace Engine {

/// Fills its object's rectangle with a sprite, nine-sliced if it has borders, or with plain colour.
class Image : public Renderer {
 public:
  Engine::Sprite Sprite;  // "sprite"
  Engine::Color Color;    // "color"

  void Read(AssetReader& in) override;
  void Present(DrawState& state) override;
  void Draw(Painter& painter) override;

 private:
  Engine::Sprite _disabledSprite;  // "disabledSprite": shown while a button on its object cannot be used
  float _borderScale = 1;          // "borderScale"
  bool _blocksTouch = false;       // "blocksTouch": for dimmers and panels
};

}  // namespace Engine
