#pragma once

#include "engine/scene/object.h"

namespace Core::Terrains {

/// The root of a terrain. To an arrow, everything under it is ground.
class TerrainView : public Engine::Component {
 public:
  /// Where the hero's tower stands.
  Engine::Ref<Engine::Object> PlayerPoint;

  void Read(Engine::AssetReader& in) override;
};

}  // namespace Core::Terrains
