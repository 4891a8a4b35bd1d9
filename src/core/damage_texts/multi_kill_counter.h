#pragma once

#include "common/scene/interfaces.h"
#include "core/damage_texts/configs.h"
#include "core/damage_texts/interfaces.h"

namespace Core::DamageTexts {

/// Each kill restarts a short wait. When it runs out, the series is named where its last enemy fell.
class MultiKillCounter : public IMultiKillCounter {
 public:
  MultiKillCounter(IDamageTextSystem& damageTextSystem, Common::IFrameCycle& frameCycle,
                   const MultiKillCounterConfig& multiKillCounterConfig);

  void AddKill(Engine::Vec2 killPosition) override;
  void ResetKills() override;

 private:
  void Update(float deltaTime);

  IDamageTextSystem& _damageTextSystem;
  const MultiKillCounterConfig& _multiKillCounterConfig;

  float _timer = 0;  // seconds since the last kill
  int _kills = 0;
  Engine::Vec2 _killPosition{0};
};

}  // namespace Core::DamageTexts
