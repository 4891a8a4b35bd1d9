/*
 * Declares the system that decides which bottom bar marks are lit and which one jumps. The two
 * flags are the link between its halves: Refresh writes them, and ChooseMarkToJump reads them at
 * the start of each animation cycle.
 */
#pragma once

#include <vector>

#include "common/screens/interfaces.h"
#include "core/players/configs.h"
#include "core/storage/interfaces.h"
#include "meta/currencies/interfaces.h"
#include "meta/menu_loop/bottom_panel.h"
#include "meta/menu_loop/configs.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/upgrades/configs.h"

namespace Meta::MenuLoop {

/// Lights the Heroes mark when some hero can be levelled up, and the Upgrades mark when the next upgrade can be
/// bought, on every bar alike. Every few seconds it makes one of the marks jump.
class BottomPanelAttentionSystem final : public IBottomPanelAttentionSystem {
 public:
  // Only stores references, so everything passed in must outlive the system. Subscriptions and the
  // animation wait for Initialize.
  BottomPanelAttentionSystem(Common::IScreenManager& screenManager,
                             Core::Storage::IDataStorageSystem& dataStorageSystem,
                             Currencies::ICurrencySystem<Currencies::SoftCurrency>& softCurrencySystem,
                             Core::Storage::IAddPlayerCardSystem& addPlayerCardSystem,
                             const Upgrades::UpgradesConfig& upgradesConfig,
                             const Core::Players::PlayersConfig& playersConfig, const MenuConfig& menuConfig)
      : _screenManager(screenManager),
        _dataStorageSystem(dataStorageSystem),
        _softCurrencySystem(softCurrencySystem),
        _addPlayerCardSystem(addPlayerCardSystem),
        _upgradesConfig(upgradesConfig),
        _playersConfig(playersConfig),
        _menuConfig(menuConfig) {}

  void Initialize() override;
  // Can be called at any time, as it works everything out again from the save data and the coin
  // amount.
  void Refresh() override;

 private:
  // Ignores a screen that has no bottom bar.
  void CollectBottomPanel(Common::BaseScreen& screen);
  bool CanLevelUpSomeHero() const;
  bool CanBuyNextUpgrade() const;
  // Returns MainMenu when neither flag is set.
  MenuScreenType ChooseMarkToJump() const;
  void AnimateMarks();

  Common::IScreenManager& _screenManager;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Currencies::ICurrencySystem<Currencies::SoftCurrency>& _softCurrencySystem;
  Core::Storage::IAddPlayerCardSystem& _addPlayerCardSystem;
  const Upgrades::UpgradesConfig& _upgradesConfig;
  const Core::Players::PlayersConfig& _playersConfig;
  const MenuConfig& _menuConfig;

  // Bars are added as their screens are decorated and are not removed here.
  std::vector<Engine::Ref<BottomPanel>> _bottomPanels;
  // Both flags hold the result of the last Refresh, so a change in the save data shows only after
  // the next one.
  bool _isHeroesAttention = false;
  bool _isUpgradesAttention = false;
};

}  // namespace Meta::MenuLoop
