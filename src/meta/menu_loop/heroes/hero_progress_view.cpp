/*
 * Writes a hero's level and card progress into the widgets shared by the card and the hero screen.
 */
#include "meta/menu_loop/heroes/hero_progress_view.h"

#include <fmt/format.h>

namespace Meta::MenuLoop {

void HeroProgressView::Read(Engine::AssetReader& in) {
  in("_nameText", _nameText);
  in("_levelText", _levelText);
  in("_cardCountText", _cardCountText);
  in("_cardProgressSlider", _cardProgressSlider);
  in("_levelUpPossibleGO", _levelUpPossibleGO);
}

void HeroProgressView::SetLevelText(int level) { _levelText->SetText(fmt::format("lv{0}", level)); }

void HeroProgressView::SetCardCount(int currentCount, int targetCount) {
  // 3 of 10 cards fill the slider to 0.3, and 12 of 10 stop at 1. A target of 0 counts as enough,
  // which avoids dividing by it.
  const bool isEnough = currentCount >= targetCount;
  _cardCountText->SetText(fmt::format("{0}/{1}", currentCount, targetCount));
  _cardProgressSlider->SetValue(isEnough ? 1 : static_cast<float>(currentCount) / static_cast<float>(targetCount));
  _levelUpPossibleGO->SetActive(isEnough);
}

void HeroProgressView::SetIsMaxLevel(bool value) {
  // False restores nothing; SetCardCount has to fill the widgets again.
  if (!value) return;
  _cardCountText->SetText("Max level");
  _cardProgressSlider->SetValue(1);
  _levelUpPossibleGO->SetActive(false);
}

}  // namespace Meta::MenuLoop
