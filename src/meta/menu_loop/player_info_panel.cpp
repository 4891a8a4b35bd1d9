/*
 * Reads the panel's references to its images, slider and texts from the fields of its asset.
 */
#include "meta/menu_loop/player_info_panel.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(PlayerInfoPanel);

void PlayerInfoPanel::Read(Engine::AssetReader& in) {
  in("_avatarImage", _avatarImage);
  in("_playerExpSlider", _playerExpSlider);
  in("_playerNameText", _playerNameText);
  in("_playerLevelText", _playerLevelText);
}

}  // namespace Meta::MenuLoop
