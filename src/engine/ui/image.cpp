/*
 * Draws a rectangle as a sprite or as plain colour, and registers it for touch when it has to
 * block what lies behind.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/render/presentation.h"
#include "engine/ui/button.h"

namespace Engine {

ENGINE_COMPONENT(Image);

void Image::Read(AssetReader& in) {
  in("sprite", Sprite);
  in("color", Color);
  in("disabledSprite", _disabledSprite);
  in("borderScale", _borderScale);
  in("blocksTouch", _blocksTouch);
}

void Image::Present(DrawState& state) {
  Renderer::Present(state);
  // A button on the same object takes the touch for both.
  if (_blocksTouch && !Owner().Get<Button>()) state.Out->Touch(*this, Owner().LocalRect());
}

void Image::Draw(Painter& painter) {
  const Affine& world = Owner().World();
  const Rect area = Owner().LocalRect();
  if (area.Size().x <= 0 || area.Size().y <= 0) return;

  // The button is looked up only when there is a disabled sprite to show, so without one the
  // normal sprite stays.
  const Button* button = _disabledSprite ? Owner().Get<Button>() : nullptr;
  const Engine::Sprite sprite = button && !button->Interactable ? _disabledSprite : Sprite;
  if (!sprite) {
    const Vertex corners[] = {{world.Point(area.Min), Color},
                              {world.Point(area.At({1, 0})), Color},
                              {world.Point(area.Max), Color},
                              {world.Point(area.At({0, 1})), Color}};
    // Two triangles share the diagonal from `Min` to `Max`; the corners go through the world
    // transform, so a rotated object fills correctly.
    constexpr int Indices[] = {0, 1, 2, 0, 2, 3};
    return painter.DrawTriangles(corners, Indices);
  }

  painter.DrawSprite(sprite, world, area, Color, _borderScale);
}

}  // namespace Engine
