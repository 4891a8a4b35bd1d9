/*
 * Binds the dialog's label and two buttons from its asset and passes the buttons' clicks on as the
 * dialog's own events.
 */
#include "meta/menu_loop/journey/continue_game_loop_dialog_screen.h"

#include <fmt/format.h>

namespace Meta::MenuLoop {

ENGINE_COMPONENT(ContinueGameLoopDialogScreen);

void ContinueGameLoopDialogScreen::Read(Engine::AssetReader& in) {
  BaseScreen::Read(in);
  in("_locationLevelInfoText", _locationLevelInfoText);
  in("_continueLevelButton", _continueLevelButton);
  in("_rejectLevelButton", _rejectLevelButton);
}

void ContinueGameLoopDialogScreen::Start() {
  _continueLevelButton->OnClick.Relay(this, OnContinueLevelButtonClick);
  _rejectLevelButton->OnClick.Relay(this, OnRejectLevelButtonClick);
}

void ContinueGameLoopDialogScreen::SetLocationLevelText(int location, int level) {
  // Ids count from 0, so location 0 and level 2 read as "You are at location 1 level 3".
  _locationLevelInfoText->SetText(fmt::format("You are at location {0} level {1}", location + 1, level + 1));
}

}  // namespace Meta::MenuLoop
