#include "core/characters/character_panel.h"

namespace Core::Characters {

ENGINE_COMPONENT(CharacterPanel);

void CharacterPanel::Read(Engine::AssetReader& in) {
  in("_canvas", _canvas);
  in("_panelGO", _panelGO);
  in("_healthPanel", HealthPanel);
  in("_statusesPanel", StatusesPanel);
}

void CharacterPanel::SetLift(float lift) {
  if (lift == _lift) return;
  _lift = lift;
  _panelGO->SetAnchoredPosition({0, lift / Owner().WorldScale().y});
}

Engine::Rect CharacterPanel::Footprint() const {
  Engine::Rect box = _panelGO->WorldRect();
  _panelGO->ForEach<Engine::Image>([&box](const Engine::Image& image) {
    if (!image.IsLive()) return;
    const Engine::Rect part = image.Owner().WorldRect();
    box = {glm::min(box.Min, part.Min), glm::max(box.Max, part.Max)};
  });
  const Engine::Vec2 lift(0, _lift);
  return {box.Min - lift, box.Max - lift};
}

}  // namespace Core::Characters
