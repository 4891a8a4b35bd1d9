#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace Meta::Currencies {

class AddCurrencyCoinView : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> CoinImage;

  void Read(Engine::AssetReader& in) override { in("_coinImage", CoinImage); }
};

/// A burst of flying coins, as many as its template holds whatever the amount.
class AddCurrencyView : public Engine::Component {
 public:
  std::vector<Engine::Ref<AddCurrencyCoinView>> CoinViews;

  void Read(Engine::AssetReader& in) override { in("_coinViews", CoinViews); }

  void SetCoinSprite(Engine::Sprite sprite);
};

}  // namespace Meta::Currencies
