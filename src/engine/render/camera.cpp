/*
 * Offers a camera to the picture being gathered, and maps the world onto the logical screen.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/presentation.h"

namespace Engine {

ENGINE_COMPONENT(Camera);

void Camera::Read(AssetReader& in) {
  in("orthoSize", OrthoSize);
  in("background", Background);
  if (OrthoSize <= 0) in.Fail("orthoSize", "must be above 0");
}

void Camera::Present(DrawState& state) {
  if (!state.Out->Camera) state.Out->Camera = this;
}

Affine Camera::Projection() const {
  // Twice OrthoSize fills the height: at 12, 24 units span the screen from bottom to top.
  const float scale = Screen::Height / (2 * OrthoSize);
  return Affine::From(Screen::Size() / 2.0f - Owner().Position() * scale, 0, Vec2(scale));
}

}  // namespace Engine
