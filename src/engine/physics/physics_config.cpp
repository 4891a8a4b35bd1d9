/*
 * Turns a list of layer names into numbered layers, a layer's number being its place in the list.
 * Two tables of name pairs then become one bit mask per layer for meeting and one for colliding.
 */
#include "engine/physics/physics_config.h"

#include <fmt/core.h>

namespace Engine {

void PhysicsConfig::Read(AssetReader& in) {
  in("gravity", Gravity);

  std::vector<std::string> names;
  in.Required("layers", names);
  if (names.size() > MaxLayers) in.Fail("layers", fmt::format("there is room for {} layers", MaxLayers));
  for (std::string& name : names) _layers.push_back({std::move(name)});

  ReadPairs(in, "meet", &Layer::Meets);
  ReadPairs(in, "collide", &Layer::Collides);
  // A pair listed only under "collide" has to meet as well, or its contacts would be dropped.
  for (Layer& layer : _layers) layer.Meets |= layer.Collides;
}

void PhysicsConfig::ReadPairs(AssetReader& in, std::string_view key, LayerMask Layer::*mask) {
  const auto require = [&](const std::string& name) {
    const std::optional<int> layer = FindLayer(name);
    if (!layer) in.Fail(key, fmt::format("there is no layer \"{}\"", name));
    return *layer;
  };

  NamedList<std::vector<std::string>> rows;
  in(key, rows);
  for (const auto& [name, partners] : rows) {
    const int layer = require(name);
    for (const std::string& partner : partners) {
      const int other = require(partner);
      // Both sides are marked, so a pair may be listed from either end: layers 1 and 3 give layer
      // 1 the bit 8 and layer 3 the bit 2.
      _layers[layer].*mask |= 1 << other;
      _layers[other].*mask |= 1 << layer;
    }
  }
}

std::optional<int> PhysicsConfig::FindLayer(std::string_view name) const {
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (_layers[layer].Name == name) return layer;
  }
  return std::nullopt;
}

}  // namespace Engine
