/*
 * Reads the fields that renderers share and passes drawing on: `Present` shows the renderer to the
 * state's `Out`, and a sprite goes to the painter with its object's world pose.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/render/presentation.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer);

void Renderer::Read(AssetReader& in) { in("order", SortingOrder); }

void Renderer::Present(DrawState& state) { state.Out->Show(*this); }

void SpriteRenderer::Read(AssetReader& in) {
  Renderer::Read(in);
  in("sprite", Sprite);
  in("color", Color);
}

void SpriteRenderer::Draw(Painter& painter) { painter.DrawSprite(Sprite, Owner().World(), Color); }

}  // namespace Engine
