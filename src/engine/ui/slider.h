#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// A bar that shows a value from 0 to 1, by anchoring its fill over that share of the fill's parent.
class Slider : public Component {
 public:
  void Read(AssetReader& in) override;
  void OnCreate() override { SetValue(_value); }

  float Value() const { return _value; }
  /// Clamped; anything that is no number counts as 0.
  void SetValue(float value);

 private:
  Ref<Object> _fill;         // "fill"
  float _value = 0;          // "value"
  bool _isVertical = false;  // "vertical": fills upward
};

}  // namespace Engine
