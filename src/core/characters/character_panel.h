#pragma once

#include "core/character_statuses/character_statuses_panel.h"
#include "core/characters/health_panel.h"
#include "engine/ui/canvas.h"

namespace Core::Characters {

/// What floats over a character: its health bar and its statuses.
class CharacterPanel : public Engine::Component {
 public:
  Engine::Ref<Characters::HealthPanel> HealthPanel;
  Engine::Ref<CharacterStatuses::CharacterStatusesPanel> StatusesPanel;

  void Read(Engine::AssetReader& in) override;

  void SetActive(bool value) { _panelGO->SetActive(value); }
  /// Takes its character's order. Panels are drawn in that order too, but in front of all the characters.
  void SetOrder(int order) { _canvas->SortingOrder = order + _orderOffset; }

  /// How far above its own place the panel shows, in world units.
  float Lift() const { return _lift; }
  void GlideToLift(float lift, float deltaTime);
  /// What it covers in the world when it is not lifted, badge and statuses included.
  Engine::Rect Footprint() const;

 private:
  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::Object> _panelGO;
  int _orderOffset = 0;
  float _lift = 0;
};

}  // namespace Core::Characters
