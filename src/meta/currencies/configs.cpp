/*
 * Reads the coin flight's settings and the currency rows from assets, and finds the row for a
 * currency type.
 */
#include "meta/currencies/configs.h"

#include "common/utils/lookup.h"
#include "meta/currencies/add_currency_view.h"

namespace Meta::Currencies {

ENGINE_CONFIG(AddCurrencyUIAnimationConfig);

void AddCurrencyUIAnimationConfig::Read(Engine::AssetReader& in) {
  in("_addCurrencyViewTemplate", AddCurrencyViewTemplate);
  in("_firstMoveDuration", FirstMoveDuration);
  in("_firstMoveMaxDistance", FirstMoveMaxDistance);
  in("_flyToTargetDuration", FlyToTargetDuration);
  in("_flyToTargetMaxDelay", FlyToTargetMaxDelay);
}

void CurrencyConfig::Read(Engine::AssetReader& in) {
  in("_currencyType", CurrencyType);
  in("_iconSprite", IconSprite);
}

void CurrenciesConfig::Read(Engine::AssetReader& in) {
  // The base has fields of its own to read, which would stay unread without this call.
  ConfigWithUIAnimations::Read(in);
  in.Required("_currencyConfigs", CurrencyConfigs);
}

// Callers must check for null. AnimatedAddCurrencyAsync, for one, then pays the value without a
// flight.
const CurrencyConfig* CurrenciesConfig::GeCurrencyConfig(CurrencyType type) const {
  return Common::FindRowOrLog(CurrencyConfigs, &CurrencyConfig::CurrencyType, type,
                              "Не удалось получить конфиг валюты по типу {0}");
}

}  // namespace Meta::Currencies
