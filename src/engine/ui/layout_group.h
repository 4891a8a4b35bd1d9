#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Lines up its active children around its middle, at their own sizes: left to right, or top to bottom.
class LayoutGroup : public Component {
 public:
  float PaddingStart = 0;  // "paddingStart": left or top
  float PaddingEnd = 0;    // "paddingEnd": right or bottom

  void Read(AssetReader& in) override;
  void Layout(float) override { Rebuild(); }

  /// Happens by itself before each picture; call it to read the new places at once.
  void Rebuild();

 private:
  bool _isVertical = false;   // "vertical"
  float _spacing = 0;         // "spacing"
  bool _fitsContent = false;  // "fitContent": its own length follows the children's
};

/// Keeps a `LayoutGroup` from moving this object.
class IgnoreLayout : public Component {};

}  // namespace Engine
