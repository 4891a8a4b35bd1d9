#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/config.h"

namespace Engine {

/// Gravity, the layers and who meets whom. Colliders on layers that meet report triggers and stop projectiles; only
/// on layers that also collide do solid bodies push each other.
class PhysicsConfig : public Config {
 public:
  static constexpr int MaxLayers = 16;
  using LayerMask = std::uint16_t;

  Vec2 Gravity{0, -9.81f};

  void Read(AssetReader& in) override;

  int LayerCount() const { return static_cast<int>(_layers.size()); }
  std::optional<int> FindLayer(std::string_view name) const;
  bool Meet(int layer, int other) const { return _layers[layer].Meets >> other & 1; }
  LayerMask CollisionMask(int layer) const { return _layers[layer].Collides; }

 private:
  struct Layer {
    std::string Name;
    LayerMask Meets = 0, Collides = 0;
  };

  void ReadPairs(AssetReader& in, std::string_view key, LayerMask Layer::*mask);

  std::vector<Layer> _layers;
};

}  // namespace Engine
