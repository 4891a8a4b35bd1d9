/*
 * Tells the shared currency code where each amount is stored and which panel of a screen shows it.
 * The soft currency sits in the meta record, which is saved after every add, and its rewards grow
 * with upgrades. The other sits in the game loop record, and adding to it saves nothing here.
 */
#include "meta/currencies/currency_systems.h"

#include "common/utils/saturate.h"
#include "core/game_loop/base_game_screen.h"
#include "meta/menu_loop/base_menu_screen.h"

namespace Meta::Currencies {

using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;

int SoftCurrencySystem::GetUpgradedCurrencyValue(int value) const {
  // A negative value is a cost, which the earning bonus must not enlarge.
  if (value < 0) return value;
  const int boughtCount = _dataStorageSystem.GetStorageData<MetaStorageData>().PlayerUpgradeBoughtCount;
  const float bonus = _upgradesConfig.GetBoughtTypedUpgradeFloatValue(boughtCount, Upgrades::UpgradeType::GoldEarning);
  // The scaled part comes on top of the value: where it is 50 for a value of 200, the result is
  // 250.
  return Common::SaturatingAdd(value, Common::ScaleInt(value, bonus));
}

void SoftCurrencySystem::AddCurrency(int value) {
  // The base writes the new amount into the record, so it must run before the save, or the old
  // amount would be saved.
  BaseCurrencySystem::AddCurrency(value);
  _dataStorageSystem.Save<MetaStorageData>();
}

int& SoftCurrencySystem::StoredAmount() {
  return _dataStorageSystem.GetStorageData<MetaStorageData>().SoftCurrencyAmount;
}

CurrencyPanel* SoftCurrencySystem::PanelOf(const Common::BaseScreen& screen) const {
  const auto* topPanel = MenuLoop::MenuTopPanelOf(screen);
  return topPanel ? topPanel->SoftCurrencyPanel.Get() : nullptr;
}

int& CoreGameCurrencySystem::StoredAmount() {
  return _dataStorageSystem.GetStorageData<GameLoopStorageData>().CoreGameCurrencyAmount;
}

CurrencyPanel* CoreGameCurrencySystem::PanelOf(const Common::BaseScreen& screen) const {
  const auto* topPanel = Core::GameLoop::GameTopPanelOf(screen);
  return topPanel ? topPanel->CoreGameCurrencyPanel.Get() : nullptr;
}

}  // namespace Meta::Currencies
