/*
 * Shows the outcome of a run and its rewards. The win and loss halves have their own buttons and
 * texts, but the outside sees one menu event and one text setter for both. RewardElements is
 * filled from outside, and ShowRewardElements only switches its rows on and off.
 */
#include "core/game_loop/game_end_screen.h"

#include "common/utils/string_formatter.h"

namespace Core::GameLoop {

ENGINE_COMPONENT(RewardElement);
ENGINE_COMPONENT(GameEndScreen);

void RewardElement::Read(Engine::AssetReader& in) {
  in("_iconImage", _iconImage);
  in("_cardIconImage", _cardIconImage);
  in("_valueText", _valueText);
}

void RewardElement::SetValueText(int value) { _valueText->SetText(Common::StringFormatter::FormatNumber(value)); }

void RewardElement::Show(Engine::Image& image, Engine::Sprite sprite) {
  image.Sprite = sprite;
  // Compares addresses, not sprites: the argument is one of the two members, so showing it hides
  // the other, even if the row showed the other kind before.
  _iconImage->Owner().SetActive(&image == _iconImage);
  _cardIconImage->Owner().SetActive(&image == _cardIconImage);
}

void GameEndScreen::Read(Engine::AssetReader& in) {
  BaseScreen::Read(in);
  in("_winGO", _winGO);
  in("_loseGO", _loseGO);
  in("_winToMenuButton", _winToMenuButton);
  in("_loseToMenuButton", _loseToMenuButton);
  in("_loseRestartLocationButton", _loseRestartLocationButton);
  in("_stageText", _stageText);
  in("_winToMenuButtonText", _winToMenuButtonText);
  in("_loseToMenuButtonText", _loseToMenuButtonText);
  in("_rewardsContainer", RewardsContainer);
  in("_noRewardsGO", _noRewardsGO);
  in("_winGlowRoot", WinGlowRoot);
  in("_loseGlowRoot", LoseGlowRoot);
}

void GameEndScreen::Start() {
  // Both menu buttons feed one event, so a listener need not know which half is visible.
  _winToMenuButton->OnClick.Relay(this, OnToMenuButtonClick);
  _loseToMenuButton->OnClick.Relay(this, OnToMenuButtonClick);
  _loseRestartLocationButton->OnClick.Relay(this, OnRestartLocationButtonClick);
}

void GameEndScreen::SetWin(bool win) {
  _winGO->SetActive(win);
  _loseGO->SetActive(!win);
}

void GameEndScreen::SetStageText(int level, int wave) { _stageText->SetText(fmt::format("{0}-{1}", level, wave)); }

void GameEndScreen::SetToMenuButtonText(const std::string& text) {
  _winToMenuButtonText->SetText(text);
  _loseToMenuButtonText->SetText(text);
}

void GameEndScreen::ShowRewardElements(std::size_t count) {
  // With five rows and a count of 2, rows 0 and 1 are shown and 2 to 4 hidden. A count above the
  // number of rows adds none, so missing rows have to be created first.
  for (std::size_t index = 0; index < RewardElements.size(); ++index) RewardElements[index]->SetActive(index < count);
  _noRewardsGO->SetActive(count == 0);
}

}  // namespace Core::GameLoop
