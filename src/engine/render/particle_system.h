#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A burst or stream of sprites. Playing one also plays those below it.
class ParticleSystem : public Renderer {
 public:
  /// Starts anew whenever its object becomes active.
  bool PlayOnAwake = true;

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;

  void Play();
};

}  // namespace Engine
