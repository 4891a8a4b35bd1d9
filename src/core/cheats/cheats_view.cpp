/*
 * Turns clicks on the cheat panel into events for whoever carries the cheats out. A plain cheat
 * passes its click straight on, while one with an input field first parses the text and raises its
 * event only for a valid number. The panel itself just folds and unfolds.
 */
#include "core/cheats/cheats_view.h"

#include <locale>
#include <optional>
#include <sstream>

#include "engine/core/log.h"

namespace Core::Cheats {
namespace {

/// Digits that fit an int, with an optional sign and any white space around them.
std::optional<int> ParseInt(const std::string& text) {
  std::istringstream stream(text);
  // Keeps the user's locale out of it, so digit grouping is not accepted: "1,000" is read as 1
  // with a comma left over, and is refused.
  stream.imbue(std::locale::classic());
  int value = 0;
  char leftOver = 0;
  // The first read fails on empty text and on numbers too big for an int. The second skips white
  // space and succeeds only if something else follows, so " 42 " gives 42 but "4.5" gives nothing.
  if (!(stream >> value) || stream >> leftOver) return std::nullopt;
  return value;
}

}  // namespace

ENGINE_COMPONENT(ButtonCheatView);

void ButtonCheatView::Read(Engine::AssetReader& in) { in("_button", _button); }

void ButtonCheatView::Start() { _button->OnClick.Relay(this, OnButtonClick); }

ENGINE_COMPONENT(InputFieldCheatView);

void InputFieldCheatView::Read(Engine::AssetReader& in) {
  in("_inputField", _inputField);
  in("_button", _button);
}

void InputFieldCheatView::Start() { _button->OnClick.Add(this, &InputFieldCheatView::Submit); }

void InputFieldCheatView::Submit() {
  if (const std::optional<int> value = ParseInt(_inputField->GetText())) {
    OnButtonClick.Raise(*value);
  } else {
    // Bad input ends here: listeners hear nothing, and the text stays in the field.
    Engine::Log::Error("Не удалось распарсить в int строку {0}", _inputField->GetText());
  }
}

ENGINE_COMPONENT(CheatsView);

void CheatsView::Read(Engine::AssetReader& in) {
  in("_switchShownCheatsPanel", _switchShownCheatsPanel);
  in("_cheatsPanelGO", _cheatsPanelGO);
  in("_addSoftCurrencyInputField", AddSoftCurrencyInputField);
  in("_addPlayerLevelInputField", AddPlayerLevelInputField);
  in("_setPlayerLevelInputField", SetPlayerLevelInputField);
  in("_clearUpgradesDataButton", ClearUpgradesDataButton);
  in("_clearAllDataButton", ClearAllDataButton);
  in("_addHeroesCardsInputField", AddHeroesCardsInputField);
  in("_winButton", WinButton);
  in("_loseButton", LoseButton);
  in("_defaultTimeScaleButton1", DefaultTimeScaleButton1);
  in("_defaultTimeScaleButton2", DefaultTimeScaleButton2);
  in("_defaultTimeScaleButton3", DefaultTimeScaleButton3);
  in("_completeTutorial", CompleteTutorial);
}

void CheatsView::Start() {
  _switchShownCheatsPanel->OnClick.Add(this, [this] { _cheatsPanelGO->SetActive(!_cheatsPanelGO->IsActiveSelf()); });
  // The panel starts folded, so the first click on the switch opens it.
  _cheatsPanelGO->SetActive(false);
}

}  // namespace Core::Cheats
