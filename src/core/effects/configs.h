#pragma once

#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Engine {
class TrailRenderer;
}

namespace Core::Effects {

enum class EffectType {
  None,
  ExplosiveBarrelExplosion,
  ArrowBuffExplosion,
  BalloonPop,
  ExplosiveBasketExplosion,
  PlayerArrowExplosion,
  Blood,
  Upgrade,
  FreezeApply,
  BurnApply,
  BurnProcess,
  Heal,
  PlayerDeath,
  StatueFall,
  LightingStrike,
  BuffFight,
  StunApply,
};

struct EffectConfigData {
  Effects::EffectType EffectType = Effects::EffectType::None;
  Engine::Template<> EffectTemplate;

  void Read(Engine::AssetReader& in);
};

/// The template of every visual effect, and the look of every arrow's trail. Effects end by themselves, so nobody
/// needs to keep one.
struct EffectsConfig : Engine::Config {
  Engine::Color ArrowStartTrailColor;
  Engine::Color ArrowEndTrailColor;
  float ArrowTrailTime = 0.4f;  // seconds
  float ArrowTrailStartWidth = 0.15f;
  std::vector<EffectConfigData> EffectConfigsData;

  void Read(Engine::AssetReader& in) override;

  /// The first row of that type. A miss is logged, and gives null.
  const EffectConfigData* GetEffectConfigData(EffectType type) const;
  /// That row's template; after a miss an empty one, which makes nothing.
  Engine::Template<> GetEffectTemplate(EffectType type) const;
  /// Shows an effect under `parent`, at the parent's own position. After a miss it shows nothing.
  Engine::Ref<Engine::Object> Spawn(EffectType type, Engine::Object& parent) const;

  void ApplyArrowTrail(Engine::TrailRenderer& trail) const;
};

}  // namespace Core::Effects
