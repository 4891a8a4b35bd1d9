#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// The root of a piece of UI, which is drawn in the order of its tree. A screen canvas covers the screen, above the
/// whole world; a world canvas is sorted among the things of the world. One canvas inside another counts only when it
/// overrides the sorting.
class Canvas : public Component {
 public:
  bool IsWorldSpace = false;     // "worldSpace"
  bool OverrideSorting = false;  // "overrideSorting"
  int SortingOrder = 0;          // "order"

  void Read(AssetReader& in) override;
  void OnCreate() override;
  void Layout(float) override;
  void Present(DrawState& state) override;
};

/// Beside a screen canvas, lets what that canvas sorts be touched.
class TouchReceiver : public Component {};

/// Fades everything at and below its object.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;

  void Present(DrawState& state) override;
};

/// Cuts everything at and below its object to that object's rectangle, for the eye and for the finger.
class ClipRect : public Component {
 public:
  void Present(DrawState& state) override;
};

}  // namespace Engine
