/*
 * Loads the status icons and their panel from asset data; elements already listed there are reused
 * by type, and the status service adds the missing ones under the container.
 */
#include "core/character_statuses/character_statuses_panel.h"

namespace Core::CharacterStatuses {

ENGINE_COMPONENT(CharacterStatusElement);

void CharacterStatusElement::Read(Engine::AssetReader& in) {
  in("_iconImage", _iconImage);
  in("_durationText", _durationText);
  in("_panelGO", _panelGO);
  in("_statusType", _statusType);
}

ENGINE_COMPONENT(CharacterStatusesPanel);

void CharacterStatusesPanel::Read(Engine::AssetReader& in) {
  in("_panelGO", _panelGO);
  in("_statusElements", StatusElements);
  in("_container", Container);
}

}  // namespace Core::CharacterStatuses
