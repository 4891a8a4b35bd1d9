/*
 * Runs floating damage texts and the naming of kill series in a headless engine, moving time on by
 * hand and reading the panels found in the scene. Texts come in straight through the text system,
 * singly or as a list with a delay, or through the kill counter, which is built on that same
 * system. Timings of a single text are read from its config, while the counter's config is patched
 * to a known delay and one known name.
 */
#include <gmock/gmock.h>

#include "common/scene/simple_frame_cycle.h"
#include "core/damage_texts/damage_text_panel.h"
#include "core/damage_texts/damage_text_system.h"
#include "core/damage_texts/multi_kill_counter.h"
#include "engine/scene/scenes.h"
#include "support/headless.h"

namespace Core::DamageTexts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FloatingTexts : public testing::Test {
 protected:
  static std::vector<DamageTextPanel*> Panels() { return Engine::Scenes::FindAll<DamageTextPanel>(); }

  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (DamageTextPanel* panel : Panels()) shown.push_back(panel->Owner().GetInChildren<Engine::Text>()->GetText());
    return shown;
  }

  // Returns the very list the system lent out, so that a test can later see by its address that it
  // is lent again.
  std::vector<DamageTextData>& ShowPair(float delay) {
    auto& list = _texts.GetFreeDamageTextsDataList();
    list.push_back({.Text = "first", .DamageTextType = DamageTextType::Headshot});
    list.push_back({.Text = "second", .DamageTextType = DamageTextType::Enemy});
    _texts.ShowTexts(list, delay);
    return list;
  }

  /// Kills at x = 10, 20 and so on.
  void Kill(int count, float interval) {
    // Counts from 1, so three kills fall at 10, 20 and 30. The wait follows the last kill too.
    for (int kill = 1; kill <= count; ++kill) {
      _counter.AddKill({10 * kill, 0});
      _game.Wait(interval);
    }
  }

  // Declared first because members are built in order: the patch must be in place before the
  // configs below are loaded.
  Testing::Headless _game{{.Patches = {{"configs/multi_kill_counter_config", R"({
    "_killCountDelay": 0.4, "_multiKillConfigsData": [{"_killCount": 3, "_name": "Three"}]})"}}}};
  const DamageTextConfig& _config = Engine::LoadConfig<DamageTextConfig>("configs/damage_text_config");
  DamageTextSystem _texts{_config};
  MultiKillCounter _counter{_texts, Common::SimpleFrameCycle::CreateInstance(),
                            Engine::LoadConfig<MultiKillCounterConfig>("configs/multi_kill_counter_config")};
};

TEST_F(FloatingTexts, ATextPopsInRisesFadesAndGoes) {
  _texts.ShowText({.Text = "12", .Position = {5, 0}, .DamageTextType = DamageTextType::Enemy});
  const Engine::Ref<DamageTextPanel> panel = Panels().at(0);
  const Engine::Vec2 start = panel->Owner().Position();
  EXPECT_EQ(panel->Owner().LocalScale().x, 0);

  // Half of the fade is still to come here, hence an alpha near 0.5; one more full fade time then
  // runs past the end.
  _game.Wait(_config.MoveDuration - _config.FadeOutDuration / 2);
  EXPECT_EQ(panel->Owner().LocalScale(), _config.DamageTextPanel.Prototype()->Owner().LocalScale());
  EXPECT_NEAR(panel->Owner().Position().y, start.y + _config.DeltaMove.y, 0.3f);
  EXPECT_NEAR(panel->CanvasGroup->Alpha, 0.5f, 0.1f);

  _game.Wait(_config.FadeOutDuration);
  EXPECT_FALSE(panel);
}

TEST_F(FloatingTexts, AListShowsInTurnAndIsThenFreeAgain) {
  const auto& list = ShowPair(0.2f);
  _game.Wait(0.15f);
  EXPECT_THAT(Shown(), ElementsAre("first"));
  _game.Wait(0.1f);
  EXPECT_THAT(Shown(), ElementsAre("first", "second"));

  _game.Wait(0.2f);
  EXPECT_EQ(&_texts.GetFreeDamageTextsDataList(), &list);
  EXPECT_THAT(list, IsEmpty());
}

TEST_F(FloatingTexts, TextsInOnePlacePileUpWithTheNewestLowest) {
  ShowPair(0.15f);
  _texts.ShowText({.Text = "888!", .DamageTextType = DamageTextType::EnemyCrit});
  _texts.ShowText({.Text = "far", .Position = {9, 0}, .DamageTextType = DamageTextType::Enemy});
  const auto inkOf = [](int index) {
    const Engine::Text& label = *Panels().at(index)->Owner().GetInChildren<Engine::Text>();
    return Engine::Rect{label.Owner().World().Point(label.InkRect().Min),
                        label.Owner().World().Point(label.InkRect().Max)};
  };

  _game.Wait(0.4f);
  ASSERT_THAT(Shown(), ElementsAre("888!", "far", "first", "second"));
  // Looks at every frame until a panel goes. The list was asked for first, but its texts stand at
  // 2 and 3, behind the two shown directly.
  for (; Panels().size() == 4; _game.Step()) {
    ASSERT_GT(inkOf(0).Min.y, inkOf(2).Max.y);
    ASSERT_GT(inkOf(2).Min.y, inkOf(3).Max.y);
    ASSERT_LT(inkOf(1).Max.y, inkOf(2).Max.y) << "one that is in nobody's way is not raised";
  }
}

TEST_F(FloatingTexts, ClearingTakesWhatShowsAndWhatIsToCome) {
  const auto& list = ShowPair(0.2f);
  // The second text is due at 0.2 s: still waiting at the clear, and overdue by the checks at 0.3
  // s.
  _game.Wait(0.1f);
  _texts.Clear();
  _game.Wait(0.2f);

  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(&_texts.GetFreeDamageTextsDataList(), &list);
}

TEST_F(FloatingTexts, QuickKillsAreNamedWhereTheLastFell) {
  // The three kills span 0.6 s, more than the delay of 0.4 s, yet make one series, since each
  // restarts the wait. After the last one the name is not there at 0.3 s, but is by 0.45 s.
  Kill(3, 0.3f);
  EXPECT_THAT(Shown(), IsEmpty());
  _game.Wait(0.15f);

  ASSERT_THAT(Shown(), ElementsAre("Three"));
  EXPECT_NEAR(Panels()[0]->Owner().Position().x, 30, 1);
}

TEST_F(FloatingTexts, ASeriesWithNoNameIsAnErrorOnlyFromThreeKillsUp) {
  // Gaps of 0.5 s split these three into series of one, and the next two kills make a series of
  // two. Neither length has a name in the patched config.
  Kill(3, 0.5f);
  Kill(2, 0.1f);
  _game.Wait(0.5f);
  EXPECT_THAT(_game.Errors(), IsEmpty());

  Kill(4, 0.1f);
  _game.Wait(0.5f);
  EXPECT_THAT(_game.Errors(), ElementsAre("Не удалось получить данные текста урона по типу 4"));
  EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace Core::DamageTexts
