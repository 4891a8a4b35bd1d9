/*
 * Moves a character's floating panel up and down, and measures the space it needs. The lift is
 * kept in world units, and the footprint is given as if there were none.
 */
#include "core/characters/character_panel.h"

#include <algorithm>

namespace Core::Characters {
namespace {

constexpr float GlideSpeed = 5;  // world units a second

}  // namespace

ENGINE_COMPONENT(CharacterPanel);

void CharacterPanel::Read(Engine::AssetReader& in) {
  in("_canvas", _canvas);
  in("_panelGO", _panelGO);
  in("_healthPanel", HealthPanel);
  in("_statusesPanel", StatusesPanel);
  in("_orderOffset", _orderOffset);
}

void CharacterPanel::GlideToLift(float lift, float deltaTime) {
  if (lift == _lift) return;
  // Clamping the target to one step around the current lift makes the last step land exactly on
  // it, so the early return above takes effect. From 0 towards 1 with 0.02 s gone, the lift
  // becomes 0.1.
  _lift = std::clamp(lift, _lift - GlideSpeed * deltaTime, _lift + GlideSpeed * deltaTime);
  // The position is in the owner's scaled units: at scale 2, a lift of 1 is written as 0.5.
  _panelGO->SetAnchoredPosition({0, _lift / Owner().WorldScale().y});
}

Engine::Rect CharacterPanel::Footprint() const {
  Engine::Rect box = _panelGO->WorldRect();
  for (const Engine::Object* row : {&HealthPanel->Owner(), StatusesPanel->Container.Get()}) {
    for (const auto& child : row->Children()) {
      if (!child->IsActive()) continue;
      const Engine::Rect part = child->WorldRect();
      box = {glm::min(box.Min, part.Min), glm::max(box.Max, part.Max)};
    }
  }
  // The rectangles were measured where the panel shows now. Without taking the lift off, the
  // result would change as the panel glides.
  const Engine::Vec2 lift(0, _lift);
  return {box.Min - lift, box.Max - lift};
}

}  // namespace Core::Characters
