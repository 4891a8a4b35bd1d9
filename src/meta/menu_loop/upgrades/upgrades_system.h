/*
 * Ties the upgrades screen to the saved progress, the coins and the config. Progress stays in the
 * storage; the class itself keeps just the screen, the running scroll and the link last shown.
 * Initialize has to run before ShowUpgradesScreen, which uses the screen found there. The services
 * and configs are held by reference and must outlive the system.
 */
#pragma once

#include "common/screens/interfaces.h"
#include "core/effects/configs.h"
#include "core/storage/interfaces.h"
#include "engine/tween/tween.h"
#include "meta/currencies/interfaces.h"
#include "meta/menu_loop/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/upgrades/configs.h"

namespace Meta::MenuLoop {

// Enough for the Ref below; the .cpp includes the full type.
class UpgradesScreen;

/// Sells the chain of player upgrades, strictly in order, for coins, as the player's level reaches each link.
class UpgradesSystem final : public IUpgradesSystem {
 public:
  UpgradesSystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
                 Currencies::ICurrencySystem<Currencies::SoftCurrency>& softCurrencySystem,
                 Sounds::ISoundsSystem& soundsSystem, IBottomPanelAttentionSystem& bottomPanelAttentionSystem,
                 const Upgrades::UpgradesConfig& upgradesConfig, const Core::Effects::EffectsConfig& effectsConfig)
      : _screenManager(screenManager),
        _dataStorageSystem(dataStorageSystem),
        _softCurrencySystem(softCurrencySystem),
        _soundsSystem(soundsSystem),
        _bottomPanelAttentionSystem(bottomPanelAttentionSystem),
        _upgradesConfig(upgradesConfig),
        _effectsConfig(effectsConfig) {}

  void Initialize() override;
  void ShowUpgradesScreen() override;

 private:
  Core::Storage::MetaStorageData& Progress() const;
  // An int, so that it compares with the bought count and the row indices without mixing signs.
  int LinkCount() const { return static_cast<int>(_upgradesConfig.UpgradeConfigs.size()); }
  float RowHeight() const;

  void AddRow();
  void FillRow(int index);
  float LevelProgress() const;
  void AutoScrollToNextUpgrade();
  void StopAutoScroll() { _autoScroll.Kill(); }
  void UpdateClouds();

  void ShowUpgradeInfoPanel(UpgradeElement& row);
  void FillInfoPanel(int index);
  void PlaceInfoPanel(const UpgradeElement& row);
  void SetPopupsActive(bool value);
  void ClosePopups() { SetPopupsActive(false); }
  void UpgradeInfoPanelBuyButtonClick();

  Common::IScreenManager& _screenManager;
  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  Currencies::ICurrencySystem<Currencies::SoftCurrency>& _softCurrencySystem;
  Sounds::ISoundsSystem& _soundsSystem;
  IBottomPanelAttentionSystem& _bottomPanelAttentionSystem;
  const Upgrades::UpgradesConfig& _upgradesConfig;
  const Core::Effects::EffectsConfig& _effectsConfig;

  Engine::Ref<UpgradesScreen> _screen;
  // Kept so that a new scroll, the player's grab or an opened info panel can end it.
  Engine::Tween _autoScroll;
  // Stays set after the panel closes, so it does not tell whether the panel is open.
  const Upgrades::UpgradeConfig* _openedConfig = nullptr;  // the link that the info panel shows
};

}  // namespace Meta::MenuLoop
