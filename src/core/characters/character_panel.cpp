#include "core/characters/character_panel.h"

namespace Core::Characters {

ENGINE_COMPONENT(CharacterPanel);

void CharacterPanel::Read(Engine::AssetReader& in) {
  in("_canvas", _canvas);
  in("_panelGO", _panelGO);
  in("_healthPanel", HealthPanel);
  in("_statusesPanel", StatusesPanel);
}

}  // namespace Core::Characters
