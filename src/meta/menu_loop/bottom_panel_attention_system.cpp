/*
 * Keeps two flags, one for heroes and one for upgrades, and applies them to the attention marks of
 * each bottom bar it has collected. Refresh recomputes both flags when the coin amount changes,
 * when player cards are added, or when a new bar turns up. AnimateMarks runs beside this as an
 * endless chain, where each cycle reads the flags once, moves one kind of mark on the collected
 * bars, waits, and starts the next cycle.
 */
#include "meta/menu_loop/bottom_panel_attention_system.h"

#include <algorithm>

#include "common/utils/lookup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "meta/menu_loop/heroes/hero_standing.h"
#include "meta/menu_loop/upgrades/next_upgrade.h"

namespace Meta::MenuLoop {

void BottomPanelAttentionSystem::Initialize() {
  _softCurrencySystem.OnAmountChange.Add(this, &BottomPanelAttentionSystem::Refresh);
  _addPlayerCardSystem.OnAdd.Add(this, &BottomPanelAttentionSystem::Refresh);
  _screenManager.Decorate(this, &BottomPanelAttentionSystem::CollectBottomPanel);
  // Starts the chain, which needs no bars yet: with an empty list a cycle is just the pause, and
  // bars collected later join at the next cycle.
  AnimateMarks();
}

void BottomPanelAttentionSystem::Refresh() {
  _isHeroesAttention = CanLevelUpSomeHero();
  _isUpgradesAttention = CanBuyNextUpgrade();
  for (const auto& panel : _bottomPanels) {
    for (const auto& button : panel->Buttons) {
      // Buttons of any other type get false here, so their marks stay off.
      button->AttentionTransform->SetActive((button->ButtonType == MenuScreenType::Heroes && _isHeroesAttention) ||
                                            (button->ButtonType == MenuScreenType::Upgrades && _isUpgradesAttention));
    }
  }
}

void BottomPanelAttentionSystem::CollectBottomPanel(Common::BaseScreen& screen) {
  BottomPanel* panel = BottomPanelOf(screen);
  if (!panel) return;
  _bottomPanels.emplace_back(panel);
  // Without this a new bar would keep its marks as they were built until the next coin or card
  // change.
  Refresh();
}

bool BottomPanelAttentionSystem::CanLevelUpSomeHero() const {
  auto& heroes = _dataStorageSystem.GetStorageData<Core::Storage::AllPlayerStorageData>();
  return std::ranges::any_of(_playersConfig.PlayerConfigs, [&](const Core::Players::PlayerConfig* hero) {
    const HeroStanding standing(*hero, heroes);
    // The row's own flag is tested as well, because CanLevelUp also accepts a hero that is open
    // only through IsOpenedForTest. Such a hero lights no mark.
    return standing.Row.IsOpened && standing.CanLevelUp(_softCurrencySystem.GetAmount());
  });
}

bool BottomPanelAttentionSystem::CanBuyNextUpgrade() const {
  const Upgrades::UpgradeConfig* link =
      NextUpgradeOnSale(_upgradesConfig, _dataStorageSystem.GetStorageData<Core::Storage::MetaStorageData>());
  // Having exactly the cost is enough: at a cost of 100, 100 coins light the mark and 99 do not. A
  // null link means no upgrade is on sale.
  return link && _softCurrencySystem.GetAmount() >= link->Cost;
}

MenuScreenType BottomPanelAttentionSystem::ChooseMarkToJump() const {
  if (_isHeroesAttention && _isUpgradesAttention) {
    return Engine::Random::Cosmetic().Value() < 0.5f ? MenuScreenType::Heroes : MenuScreenType::Upgrades;
  }
  if (_isHeroesAttention) return MenuScreenType::Heroes;
  if (_isUpgradesAttention) return MenuScreenType::Upgrades;
  return MenuScreenType::MainMenu;  // its mark is never shown, so this only keeps the beat
}

// Plays one cycle and queues the next. Without its config it returns before queueing anything, so
// the chain ends there.
void BottomPanelAttentionSystem::AnimateMarks() {
  const auto* config = _menuConfig.GetUIAnimationConfig<BottomPanelAttentionUIAnimationConfig>();
  if (!config) return;

  const MenuScreenType type = ChooseMarkToJump();
  const Engine::Sequence cycle(*this);
  for (const auto& panel : _bottomPanels) {
    const auto* button = Common::FindRowOrLog(
        panel->Buttons, [](const auto& each) { return each->ButtonType; }, type,
        "Нет кнокпик в нижней панели с типом {0}");
    if (!button) continue;
    Engine::Object& mark = *(*button)->AttentionTransform;
    // Read while the mark is at rest, since the previous cycle has brought it back down before
    // this one begins.
    const float restY = mark.AnchoredPosition().y;
    const Engine::Tween up =
        Engine::TweenAnchoredPositionY(mark, restY + config->TargetPositionY, config->AnimationInDuration);
    const Engine::Tween down = Engine::TweenAnchoredPositionY(mark, restY, config->AnimationOutDuration);
    // Inserting at 0 for each bar makes the marks jump together instead of one after another.
    cycle.Insert(0, up.SetEase(Engine::Ease::OutBounce));
    cycle.Insert(config->AnimationInDuration, down.SetEase(Engine::Ease::Linear));
  }
  // Appended after the tweens: with the default 0.8 s up, 0.3 s down and a pause of 2 to 5 s, a
  // cycle lasts 3.1 to 6.1 s.
  cycle.AppendInterval(Engine::Random::Cosmetic().Range(config->MinDelay, config->MaxDelay));
  cycle.AppendCallback([this] { AnimateMarks(); });
}

}  // namespace Meta::MenuLoop
