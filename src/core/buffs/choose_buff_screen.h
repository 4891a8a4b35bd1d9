#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/buffs/choose_buff_panel.h"
#include "core/buffs/configs.h"
#include "core/effects/purchase_effect.h"
#include "core/game_loop/base_game_screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Core::Buffs {

/// The shop: its cards, its re-draw and close buttons, and the show that a bought card puts on.
class ChooseBuffScreen : public GameLoop::BaseGameScreen {
 public:
  static constexpr std::string_view TypeName = "Core.Buffs.UI.ChooseBuffScreen";

  std::vector<Engine::Ref<ChooseBuffPanel>> BuffPanels;
  Engine::Ref<Engine::Object> BuyEffectContainer;
  Effects::PurchaseEffect BuyParticleSystem;

  Engine::Event<BuffTypeData> OnBuyBuffButtonClick;
  Engine::Event<> OnCloseButtonClick;
  Engine::Event<> OnRefreshButtonClick;

  void Read(Engine::AssetReader& in) override;
  void Start() override;

  /// Undoes what the last purchase's animation left behind.
  void PrepareScreen();
  void SetRefreshButton(int cost, bool isActive, Engine::Sprite sprite, Engine::Color color);
  /// The offers fade, and a copy of the bought card takes the middle of the screen. Killing the tween skips `onEnd`.
  Engine::Tween ShowBuffBought(const BuffConfig& buff, std::function<void()> onEnd,
                               const ChooseBuffScreenBoughtUIAnimationConfig& animation);

 private:
  Engine::Ref<Engine::Button> _closeButton, _refreshButton;
  Engine::Ref<Engine::Text> _refreshText, _refreshCostText;
  Engine::Ref<Engine::CanvasGroup> _mainCanvasGroup, _boughtCanvasGroup;
  Engine::Ref<ChooseBuffPanel> _boughtBuffPanel;
  Engine::Ref<Engine::Object> _centerPoint;
};

}  // namespace Core::Buffs
