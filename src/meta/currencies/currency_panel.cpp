#include "meta/currencies/currency_panel.h"

#include "common/utils/string_formatter.h"

namespace Meta::Currencies {

constexpr float CountDuration = 1;

ENGINE_COMPONENT(SoftCurrencyPanel);
ENGINE_COMPONENT(CoreGameCurrencyPanel);

void CurrencyPanel::Read(Engine::AssetReader& in) {
  in("_panelGO", _panelGO);
  in("_amountText", _amountText);
}

void CurrencyPanel::SetAmount(int amount, bool smooth) {
  _setAmountTween.Kill();  // also for a plain set, or a new run's panel would count on to the last run's amount
  if (!smooth) {
    Show(amount);
    return;
  }
  _setAmountTween = Engine::TweenValue(
      *this, [this] { return _currentAmount; }, [this](int counted) { Show(counted); }, amount, CountDuration);
}

void CurrencyPanel::Show(int amount) {
  _currentAmount = amount;
  _amountText->SetText(Common::StringFormatter::FormatNumber(amount));
}

}  // namespace Meta::Currencies
