#pragma once

#include <string>
#include <vector>

#include "core/damage_texts/interfaces.h"
#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Core::DamageTexts {

class DamageTextPanel;

struct DamageTextTypedConfigData {
  DamageTexts::DamageTextType DamageTextType = DamageTexts::DamageTextType::None;
  Engine::Color TextColor = Engine::Color::Clear();
  float TextScale = 1;

  void Read(Engine::AssetReader& in);
};

/// How the floating texts look and move. Offsets are world units, durations seconds.
struct DamageTextConfig : Engine::Config {
  Engine::Template<DamageTexts::DamageTextPanel> DamageTextPanel;
  Engine::Vec2 ExtraDeltaStartPosition{0};
  Engine::Vec2 DeltaMove{0};
  float ScaleInDuration = 0.4f;
  float MoveDuration = 1.2f;
  float FadeOutDuration = 0.3f;
  Engine::Vec2 DeltaStartPosition{0};  // each text starts a random share of this further on
  std::vector<DamageTextTypedConfigData> DamageTextTypedConfigsData;

  void Read(Engine::AssetReader& in) override;

  const DamageTextTypedConfigData* GetDamageTextConfigData(DamageTextType type) const;
};

struct MultiKillConfigData {
  int KillCount = 2;
  std::string Name;

  void Read(Engine::AssetReader& in);
};

struct MultiKillCounterConfig : Engine::Config {
  float KillCountDelay = 0.4f;  // seconds within which the next kill still joins the series
  std::vector<MultiKillConfigData> MultiKillConfigsData;

  void Read(Engine::AssetReader& in) override;

  /// One or two kills may go without a name; for more, a missing row is an error.
  const MultiKillConfigData* GetDamageTextConfigData(int count) const;
};

}  // namespace Core::DamageTexts
