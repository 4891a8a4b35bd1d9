#pragma once

#include "engine/scene/object.h"

namespace Core::Terrains {

/// Tilts a wide thing to the slope on which it is made, so that neither of its ends hangs in the air.
class GroundLean : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;
  void OnCreate() override;

 private:
  float _width = 1;  // of its foot
};

}  // namespace Core::Terrains
