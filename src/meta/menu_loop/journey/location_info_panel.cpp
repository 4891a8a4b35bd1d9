/*
 * Reads a card's parts from the asset and applies the changes that touch several of them together:
 * opened or closed, and the difficulty.
 */
#include "meta/menu_loop/journey/location_info_panel.h"

namespace Meta::MenuLoop {

ENGINE_COMPONENT(LocationInfoPanel);

void LocationInfoPanel::Read(Engine::AssetReader& in) {
  in("_iconSkeletonGraphic", _iconSkeletonGraphic);
  in("_descriptionText", _descriptionText);
  in("_softRewardText", _softRewardText);
  in("_startLevelButton", StartLevelButton);
  in("_closedGO", _closedGO);
  in("_difficultyText", _difficultyText);
  in("_difficultyBackImage", _difficultyBackImage);
  in("_bossBackImage", _bossBackImage);
}

// The button and _closedGO get opposite states, so a closed card shows _closedGO and its button
// does not respond.
void LocationInfoPanel::SetOpened(bool opened) {
  StartLevelButton->Interactable = opened;
  _closedGO->SetActive(!opened);
}

void LocationInfoPanel::SetDifficulty(const std::string& text, Engine::Sprite backSprite, Engine::Color bossBackColor) {
  _difficultyText->SetText(text);
  _difficultyBackImage->Sprite = backSprite;
  _bossBackImage->Color = bossBackColor;
}

}  // namespace Meta::MenuLoop
