/*
 * Holds the data behind the coin flight: the burst's template and timings, and an icon for each
 * currency. An animated add needs both kinds of config and pays at once if either is lacking.
 */
#pragma once

#include "common/ui/ui_animation_config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "meta/currencies/interfaces.h"

namespace Meta::Currencies {

class AddCurrencyView;

struct AddCurrencyUIAnimationConfig : Common::BaseUIAnimationConfig {
  static constexpr std::string_view TypeName = "Core.Buffs.UIAnimations.Configs.AddCurrencyUIAnimationConfig";

  Engine::Template<AddCurrencyView> AddCurrencyViewTemplate;
  // Also the earliest moment at which a coin may leave for the panel.
  float FirstMoveDuration = 0.3f;
  float FirstMoveMaxDistance = 30;  // pixels
  float FlyToTargetDuration = 1;
  // The upper end of a random wait, drawn for each coin and added to FirstMoveDuration.
  float FlyToTargetMaxDelay = 0.2f;

  void Read(Engine::AssetReader& in) override;
};

struct CurrencyConfig : Engine::Config {
  Currencies::CurrencyType CurrencyType = Currencies::CurrencyType::None;
  Engine::Sprite IconSprite;

  void Read(Engine::AssetReader& in) override;
};

struct CurrenciesConfig : Common::ConfigWithUIAnimations {
  std::vector<const CurrencyConfig*> CurrencyConfigs;

  void Read(Engine::AssetReader& in) override;

  const CurrencyConfig* GeCurrencyConfig(CurrencyType type) const;
};

}  // namespace Meta::Currencies
