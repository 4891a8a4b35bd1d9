/*
 * Drives a real character panel without a window and reads its sliders and labels back by name.
 * Health goes in through the bar's setters, and engine time is then advanced to see the slow bar
 * catch up. The maximum has to be set through SetCharacter before SetHealth, which the last test
 * leaves out on purpose.
 */
#include <gmock/gmock.h>

#include "core/characters/character_panel.h"
#include "support/headless.h"

namespace Core::Characters {
namespace {

class HealthBar : public testing::Test {
 protected:
  Engine::Object& Part(std::string_view name) { return *_panel->Owner().Find(name); }
  float Fill(std::string_view slider) { return Part(slider).Get<Engine::Slider>()->Value(); }
  std::string TextOf(std::string_view label) { return Part(label).Get<Engine::Text>()->GetText(); }

  Testing::Headless _game;
  Engine::Ref<CharacterPanel> _panel = Engine::LoadTemplate<CharacterPanel>("characters/panel").Instantiate();
  HealthPanel& _bar = *_panel->HealthPanel;
};

TEST_F(HealthBar, ALossShowsAtOnceAndTheSlowBarFollowsFromWhereItIs) {
  _bar.SetCharacter({}, {.MaxHealth = 2000, .Health = 2000});
  _bar.SetHealth(1500);
  EXPECT_EQ(TextOf("Amount"), "1.5k/2k");
  EXPECT_FLOAT_EQ(Fill("Bar"), 0.75f);

  _game.Wait(0.2f);
  const float onTheWay = Fill("SlowBar");
  // The slow bar is between its start at 1 and its goal of 0.75.
  EXPECT_THAT(onTheWay, testing::AllOf(testing::Gt(0.76f), testing::Lt(0.99f)));

  _bar.SetHealth(500);
  // No time has passed since the second loss, so an exact match shows that the bar did not jump to
  // the old goal or back to full.
  EXPECT_EQ(Fill("SlowBar"), onTheWay);
  _game.Wait(0.4f);
  // 0.6 s after the first loss the bar is still moving, yet it arrives within 0.55 s of the
  // second, so a new loss starts the timing afresh.
  EXPECT_GT(Fill("SlowBar"), 0.25f);
  _game.Wait(0.15f);
  EXPECT_FLOAT_EQ(Fill("SlowBar"), 0.25f);
}

TEST_F(HealthBar, OnlyADefenseAboveZeroHasABadge) {
  _bar.SetDefense(0);
  EXPECT_FALSE(Part("Defense").IsActive());
  _bar.SetDefense(1200);
  EXPECT_TRUE(Part("Defense").IsActive());
  EXPECT_EQ(TextOf("Value"), "1.2k");
}

TEST_F(HealthBar, HealthWithNoMaximumIsAnError) {
  _bar.SetHealth(10);
  EXPECT_THAT(_game.Errors(), testing::ElementsAre("Необходимо сначала установить максимальное здоровье"));
  // The rejected health must not reach the label either.
  EXPECT_EQ(TextOf("Amount"), "");
}

}  // namespace
}  // namespace Core::Characters
