/*
 * Sets the two currencies apart. Both take the amount, the event and the coin flight from the
 * base, which calls back into StoredAmount and PanelOf. Only the soft currency also changes how
 * rewards grow and what follows an add.
 */
#pragma once

#include "core/storage/interfaces.h"
#include "meta/currencies/base_currency_system.h"
#include "meta/upgrades/configs.h"

namespace Meta::Currencies {

/// The coins. Every change is saved.
class SoftCurrencySystem : public BaseCurrencySystem<SoftCurrency> {
 public:
  SoftCurrencySystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
                     Sounds::ISoundsSystem& soundsSystem, const CurrenciesConfig& currenciesConfig,
                     const Upgrades::UpgradesConfig& upgradesConfig)
      : BaseCurrencySystem(screenManager, soundsSystem, currenciesConfig),
        _dataStorageSystem(dataStorageSystem),
        _upgradesConfig(upgradesConfig) {}

  int GetUpgradedCurrencyValue(int value) const override;
  // Runs for flown coins too, since the base pays them through this virtual method.
  void AddCurrency(int value) override;

 private:
  // A reference into the record itself: Initialize reads through it and each add writes through
  // it, so the record must hold its data before Initialize.
  int& StoredAmount() override;
  // Asked for each screen that is bound and again when coins are about to fly. Null leaves the
  // screen unbound, or has the value paid without a flight.
  CurrencyPanel* PanelOf(const Common::BaseScreen& screen) const override;

  Core::Storage::IDataStorageSystem& _dataStorageSystem;
  const Upgrades::UpgradesConfig& _upgradesConfig;
};

/// The run's purse. It reaches the disk only with the run record, at the start of a level.
class CoreGameCurrencySystem : public BaseCurrencySystem<CoreGameCurrency> {
 public:
  CoreGameCurrencySystem(Common::IScreenManager& screenManager, Core::Storage::IDataStorageSystem& dataStorageSystem,
                         Sounds::ISoundsSystem& soundsSystem, const CurrenciesConfig& currenciesConfig)
      : BaseCurrencySystem(screenManager, soundsSystem, currenciesConfig), _dataStorageSystem(dataStorageSystem) {}

 private:
  // Fetched anew on each call, so no reference into the record is kept between adds.
  int& StoredAmount() override;
  CurrencyPanel* PanelOf(const Common::BaseScreen& screen) const override;

  Core::Storage::IDataStorageSystem& _dataStorageSystem;
};

}  // namespace Meta::Currencies
