#pragma once

#include <vector>

#include "engine/render/landscape.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Something far away. It goes part of the way with the view, so that it seems to pass more slowly, and stands at its
/// object's position when the view is centred on the world's origin.
class Backdrop : public Renderer {
 public:
  void Read(AssetReader& in) override;

 protected:
  Vec2 OriginFor(const Rect& view) const { return Owner().Position() + view.Center() * _distance; }

 private:
  Vec2 _distance{0};  // "distance", on each axis: 0 is the field itself, 1 so far that it never moves
};

/// Fills the whole view with colours that change with the height.
class SkyGradient : public Backdrop {
 public:
  struct Stop {
    float Height = 0;
    Engine::Color Color;
  };

  void Read(AssetReader& in) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Stop> _stops;  // "stops": [[height, colour], ...], going up
};

void ReadValue(AssetReader& in, SkyGradient::Stop& stop);

/// One plane of the backdrop: a `Landscape`, whose keys it takes, along a rolling line.
class ParallaxLayer : public Backdrop {
 public:
  void Read(AssetReader& in) override;
  void OnCreate() override;
  void Draw(Painter& painter) override;

 private:
  Waves _line;        // "line"
  float _floor = -4;  // "floor": the height in the world below which the ground hides it anyway
  Landscape _landscape;
  double _born = 0;
};

}  // namespace Engine
