/*
 * Measures the active children along one axis, then shifts each into its place in a centred row or
 * column.
 */
#include "engine/ui/layout_group.h"

namespace Engine {

ENGINE_COMPONENT(LayoutGroup);
ENGINE_COMPONENT(IgnoreLayout);

void LayoutGroup::Read(AssetReader& in) {
  in("vertical", _isVertical);
  in("spacing", _spacing);
  in("paddingStart", PaddingStart);
  in("paddingEnd", PaddingEnd);
  in("fitContent", _fitsContent);
}

void LayoutGroup::Rebuild() {
  const int axis = _isVertical ? 1 : 0;
  const auto forEachItem = [&](auto visit) {
    for (const auto& child : Owner().Children()) {
      if (child->IsActiveSelf() && !child->Get<IgnoreLayout>()) visit(*child, child->LocalRect());
    }
  };

  float length = PaddingStart + PaddingEnd;
  float gap = 0;
  forEachItem([&](const Object&, const Rect& item) {
    length += gap + item.Size()[axis];
    // Set after the first item, so three items get two gaps.
    gap = _spacing;
  });

  if (_fitsContent) {
    Frame frame = Owner().GetFrame();
    frame.Size[axis] = length;
    Owner().SetFrame(frame);
  }

  // Read after `SetFrame`, so that a fitted group is measured at its new length.
  const Rect area = Owner().LocalRect();
  // An area of 100 with a length of 60 leaves 20 before the padding; a longer line overflows
  // equally at both ends.
  float offset = PaddingStart + (area.Size()[axis] - length) / 2;
  forEachItem([&](Object& child, Rect item) {
    // Across the line, each child stays where its own anchors put it.
    Vec2 position = child.AnchoredPosition();
    const float place = _isVertical ? area.Max.y - offset - item.Max.y : area.Min.x + offset - item.Min.x;
    const float error = place - child.LocalPosition()[axis];
    position[axis] += error;
    // Skips rounding noise, so children already in place are not set again.
    if (std::abs(error) > 0.01f) child.SetAnchoredPosition(position);
    offset += item.Size()[axis] + _spacing;
  });
}

}  // namespace Engine
