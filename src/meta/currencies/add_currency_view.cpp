/*
 * Gives every coin of a burst the same sprite, so one template can serve several currencies.
 */
#include "meta/currencies/add_currency_view.h"

namespace Meta::Currencies {

ENGINE_COMPONENT(AddCurrencyCoinView);
ENGINE_COMPONENT(AddCurrencyView);

void AddCurrencyView::SetCoinSprite(Engine::Sprite sprite) {
  for (const auto& coin : CoinViews) coin->CoinImage->Sprite = sprite;
}

}  // namespace Meta::Currencies
