/*
 * Passes the landscape the collider's place and points, the view's bottom edge and the component's
 * age at each draw.
 */
#include "engine/render/ground_renderer.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace Engine {

ENGINE_COMPONENT(GroundRenderer);

void GroundRenderer::Read(AssetReader& in) {
  Renderer::Read(in);
  in("ground", _ground);
  _landscape.Read(in);
}

void GroundRenderer::OnCreate() { _born = Time::Now(); }

void GroundRenderer::Draw(Painter& painter) {
  if (!_ground) return;
  // The doubles are subtracted before narrowing, so a long running clock costs the age no
  // precision.
  _landscape.Draw(painter, {.Origin = _ground->Owner().Position(),
                            .Line = Landscape::Line::Through(_ground->Points()),
                            .Floor = painter.View().Min.y,
                            .Time = static_cast<float>(Time::Now() - _born),
                            .Seed = SortingOrder});
}

}  // namespace Engine
