#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Meta::Currencies {

/// An amount on a top panel. Flying coins land on its object's pivot.
class CurrencyPanel : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  void SetAmount(int amount, bool smooth);
  void SetAmountSmooth(int amount) { SetAmount(amount, true); }

 private:
  void Show(int amount);

  Engine::Ref<Engine::Object> _panelGO;
  Engine::Ref<Engine::Text> _amountText;
  int _currentAmount = 0;
  Engine::Tween _setAmountTween;
};

class SoftCurrencyPanel : public CurrencyPanel {};
class CoreGameCurrencyPanel : public CurrencyPanel {};

}  // namespace Meta::Currencies
