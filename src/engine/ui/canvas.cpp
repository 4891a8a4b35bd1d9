/*
 * Sets the drawing state that a canvas, a group or a clip hands down its subtree.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/presentation.h"

namespace Engine {

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(TouchReceiver);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(ClipRect);

void Canvas::Read(AssetReader& in) {
  in("worldSpace", IsWorldSpace);
  in("overrideSorting", OverrideSorting);
  in("order", SortingOrder);
}

void Canvas::OnCreate() { Layout(0); }

void Canvas::Layout(float) {
  // Only an outermost screen canvas is fitted to the screen; others keep their own frame.
  if (IsWorldSpace || (Owner().Parent() && Owner().Parent()->GetInParents<Canvas>())) return;
  Owner().SetFrame({.Size = Screen::Size()});
  Owner().SetPosition(Screen::Size() / 2.0f);
}

void Canvas::Present(DrawState& state) {
  if (state.IsInCanvas && !OverrideSorting) return;
  // A nested canvas that overrides sorting still inherits whether it is on screen.
  if (!state.IsInCanvas) state.IsOnScreen = !IsWorldSpace;
  state.IsInCanvas = true;
  state.IsTouchable = state.IsOnScreen && Owner().Get<TouchReceiver>();
  state.Order = SortingOrder;
  // Frees an overriding canvas from the clips of its ancestors.
  state.Clip.reset();
}

void CanvasGroup::Present(DrawState& state) { state.Tint.A *= Alpha; }

void ClipRect::Present(DrawState& state) {
  // Nested clips can only narrow the visible area.
  state.Clip = state.Clip ? state.Clip->Intersection(Owner().WorldRect()) : Owner().WorldRect();
}

}  // namespace Engine
