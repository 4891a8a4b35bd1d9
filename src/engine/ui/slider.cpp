/*
 * Shows a share by moving the fill's upper anchor.
 */
#include "engine/ui/slider.h"

namespace Engine {

ENGINE_COMPONENT(Slider);

void Slider::Read(AssetReader& in) {
  in("fill", _fill);
  in("value", _value);
  in("vertical", _isVertical);
}

void Slider::SetValue(float value) {
  _value = value > 0 ? std::min(value, 1.0f) : 0;
  Frame frame = _fill->GetFrame();
  frame.AnchorMin = Vec2(0);
  // A value of 0.25 gives (0.25, 1), or (1, 0.25) when vertical.
  frame.AnchorMax = _isVertical ? Vec2(1, _value) : Vec2(_value, 1);
  _fill->SetFrame(frame);
}

}  // namespace Engine
