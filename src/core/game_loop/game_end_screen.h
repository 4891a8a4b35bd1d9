#pragma once

#include <vector>

#include "common/screens/base_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Core::GameLoop {

/// One reward on the result screen: an icon or a hero's card, and an amount.
class RewardElement : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  void SetIcon(Engine::Sprite sprite) { Show(*_iconImage, sprite); }
  void SetCardIcon(Engine::Sprite sprite) { Show(*_cardIconImage, sprite); }
  void SetValueText(int value);
  void SetActive(bool value) { Owner().SetActive(value); }

 private:
  void Show(Engine::Image& image, Engine::Sprite sprite);

  Engine::Ref<Engine::Image> _iconImage, _cardIconImage;
  Engine::Ref<Engine::Text> _valueText;
};

/// The result of a run: a part for a win, a part for a loss, and the rewards of either.
class GameEndScreen : public Common::BaseScreen {
 public:
  static constexpr std::string_view TypeName = "Core.GameLoop.UI.GameEndScreen";

  Engine::Event<> OnToMenuButtonClick;
  Engine::Event<> OnRestartLocationButtonClick;

  Engine::Ref<Engine::Object> RewardsContainer;
  Engine::Ref<Engine::Object> WinGlowRoot, LoseGlowRoot;
  /// Kept from run to run; those not needed are hidden.
  std::vector<Engine::Ref<RewardElement>> RewardElements;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  void SetWin(bool win);
  void SetStageText(int level, int wave);
  void SetActiveLoseToMenuButton(bool value) { _loseToMenuButton->Owner().SetActive(value); }
  void SetToMenuButtonText(const std::string& text);
  /// Shows that many of the rows, and hides the rest.
  void ShowRewardElements(std::size_t count);

 private:
  Engine::Ref<Engine::Object> _winGO, _loseGO, _noRewardsGO;
  Engine::Ref<Engine::Button> _winToMenuButton, _loseToMenuButton, _loseRestartLocationButton;
  Engine::Ref<Engine::Text> _stageText, _winToMenuButtonText, _loseToMenuButtonText;
};

}  // namespace Core::GameLoop
