#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"

namespace Meta::Currencies {

enum class CurrencyType { None, Soft, Hard, CoreGame };

/// The coins, which are spent in the menu.
struct SoftCurrency {
  static constexpr CurrencyType Type = CurrencyType::Soft;
};

/// What is earned and spent within one run.
struct CoreGameCurrency {
  static constexpr CurrencyType Type = CurrencyType::CoreGame;
};

/// The purse of one currency, and the panels that show it.
template <class Currency>
class ICurrencySystem : public Engine::Tracked {
 public:
  /// After every add, with the new amount.
  Engine::Event<int> OnAmountChange;

  /// Takes the amount from the save record, and shows it.
  virtual void Initialize() = 0;
  /// Empties the purse without an event. Coins that are still flying vanish unpaid.
  virtual void Clear() = 0;
  /// A reward as raised by the upgrades bought.
  virtual int GetUpgradedCurrencyValue(int value) const = 0;
  /// It is for the caller to check that a price can be paid.
  virtual void AddCurrency(int value) = 0;
  virtual int GetAmount() const = 0;
  /// Flies coins from a screen position (zero for the usual place) to the panel, and adds the value when they arrive.
  virtual Engine::Task AnimatedAddCurrencyAsync(int value, Engine::Vec2 startPosition) = 0;
};

}  // namespace Meta::Currencies
