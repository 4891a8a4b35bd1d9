/*
 * Spawns effects from a config in a headless engine and follows each through the reference that
 * Spawn returns, which turns null once the effect is gone.
 */
#include <gmock/gmock.h>

#include "core/effects/configs.h"
#include "support/headless.h"
#include "support/recording_painter.h"

namespace Core::Effects {
namespace {

TEST(Effects, EveryEffectShowsAtOnceAndEndsByItselfButTheUpgradeWaits) {
  Testing::Headless engine;
  const auto& effects = Engine::LoadConfig<EffectsConfig>("configs/effects_config");
  const auto parent = Engine::Object::Create("Parent");

  // Starts at 1, so the enum's first value is left out. The cast needs values that run from 0
  // without gaps.
  for (std::size_t index = 1; index < Engine::EnumNames<EffectType>.size(); ++index) {
    const auto type = static_cast<EffectType>(index);
    SCOPED_TRACE(Engine::EnumName(type));
    const auto effect = effects.Spawn(type, *parent);
    ASSERT_TRUE(effect);
    engine.Wait(0.1f);
    // Both comparisons flip for Upgrade: it has drawn nothing after 0.1 s, and is still there
    // after 3.1 s.
    EXPECT_EQ(Testing::RecordingPainter::Of(*effect).Sprites.empty(), type == EffectType::Upgrade);
    engine.Wait(3);
    EXPECT_EQ(effect != nullptr, type == EffectType::Upgrade);
  }
}

TEST(Effects, TheFirstRowOfATypeWinsAndAMissIsLoggedAndSkipped) {
  Testing::Headless engine;
  EffectsConfig effects;
  effects.EffectConfigsData = {{EffectType::Heal, Engine::LoadTemplate("effects/heal")},
                               {EffectType::Heal, Engine::LoadTemplate("effects/blood")}};
  const auto parent = Engine::Object::Create("Parent");

  EXPECT_EQ(effects.Spawn(EffectType::Heal, *parent)->Name(), "heal");
  // The blood template is in the table, but under Heal: rows are found by type, so this misses.
  EXPECT_FALSE(effects.Spawn(EffectType::Blood, *parent));
  EXPECT_THAT(engine.Errors(), testing::ElementsAre("Не удалось получить данные конфига эффекта по типу Blood"));
}

}  // namespace
}  // namespace Core::Effects
