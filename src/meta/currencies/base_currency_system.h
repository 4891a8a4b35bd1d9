#pragma once

#include "common/screens/interfaces.h"
#include "meta/currencies/configs.h"
#include "meta/currencies/currency_panel.h"
#include "meta/currencies/interfaces.h"
#include "meta/sounds/interfaces.h"

namespace Meta::Currencies {

/// All that the two currencies share. A subclass says where its amount is kept and which panel shows it.
template <class Currency>
class BaseCurrencySystem : public ICurrencySystem<Currency> {
 public:
  BaseCurrencySystem(Common::IScreenManager& screenManager, Sounds::ISoundsSystem& soundsSystem,
                     const CurrenciesConfig& currenciesConfig)
      : _screenManager(screenManager), _soundsSystem(soundsSystem), _currenciesConfig(currenciesConfig) {}

  void Initialize() override;
  void Clear() override;
  int GetUpgradedCurrencyValue(int value) const override { return value; }
  void AddCurrency(int value) override;
  int GetAmount() const final { return _amount; }
  Engine::Task AnimatedAddCurrencyAsync(int value, Engine::Vec2 startPosition) override;

 private:
  /// The amount's place in its save record.
  virtual int& StoredAmount() = 0;
  /// Null for a screen that does not show this currency.
  virtual CurrencyPanel* PanelOf(const Common::BaseScreen& screen) const = 0;

  void BindScreen(Common::BaseScreen& screen);
  void Receive(int value);

  Common::IScreenManager& _screenManager;
  Sounds::ISoundsSystem& _soundsSystem;
  const CurrenciesConfig& _currenciesConfig;
  int _amount = 0;
  Engine::Scope _flights;
};

extern template class BaseCurrencySystem<SoftCurrency>;
extern template class BaseCurrencySystem<CoreGameCurrency>;

}  // namespace Meta::Currencies
