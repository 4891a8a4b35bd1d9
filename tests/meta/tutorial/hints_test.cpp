/*
 * Plays tutorial hints in a headless game and checks when they appear, what they cover, how they
 * go and what is kept in storage. The fixture patches in four steps of its own and gathers in
 * `Hidden` the sequences reported through `OnHideTutorial`. The tests call `Tutorial` directly,
 * move the clock with the game's own calls, and count the `TypeWriter` objects to see which hints
 * are up.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "meta/tutorial/type_writer.h"
#include "support/test_game.h"

namespace Meta::Tutorial {
namespace {

using Core::Storage::MetaStorageData;
using Core::Storage::TutorialStorageData;
using testing::ElementsAre;

// Steps of the tests' own, shown over the journey screen.
constexpr int Plain = 21, Pointing = 22, Skippable = 23, Following = 24;
// Only 22 has to wait, for 1 second. The steps without a `_showDelay` are up as soon as
// `ShowTutorial` returns, and the tests look at them with no frame between.
constexpr const char* Steps = R"({"_skippableTutorialMinDuration": 0.3, "_stepConfigs": [
  {"_sequence": 21, "_step": 1, "_text": "A<color=#ff0000>я</color>>c"},
  {"_sequence": 22, "_step": 1, "_showDelay": 1, "_showCursor": true, "_pointerActionType": "Tapping"},
  {"_sequence": 23, "_step": 1, "_needTransparentSkipButton": true},
  {"_sequence": 24, "_step": 1, "_showDelay": 0, "_showCursor": true, "_followTargetCursor": true,
   "_startCursorDeltaPosition": [10, 20]}]})";

struct Hints : testing::Test {
  Hints() {
    Tutorial.OnHideTutorial.Add(&Tutorial, [this](int sequence, int) { Hidden.push_back(sequence); });
  }

  static std::vector<TypeWriter*> Views() { return Engine::Scenes::FindAll<TypeWriter>(); }
  TutorialStorageData Row(int sequence) { return Game.Data<MetaStorageData>().GetTutorialStorageData(sequence, 1); }

  // Stands above `Game` so that it dies after it: the handler writes here for as long as the game
  // lives.
  std::vector<int> Hidden;
  Testing::TestGame Game{
      {.Patches = {{"configs/tutorial_config", Steps},
                   {"templates/tutorial/hint", R"({"components": {"TypeWriter": {"typingSpeed": 0.5}}})"}}}};
  // This and `Target` are taken out of `Game`, so they must stay below it.
  ITutorialSystem& Tutorial = Game.Services().Tutorial;
  Engine::Object& Target = *Game.Services().Screens.GetCurrentScreen()->Owner().Find("SettingsButton");
};

// The hide before the first show leaves no trace, and the second show adds neither a view nor a
// report. The saved row at the end is started but not complete, while the row in memory is both.
TEST_F(Hints, AStepIsSavedAsStartedOnceAndCompletedInMemory) {
  Tutorial.HideTutorial(Skippable, 1);
  Tutorial.ShowTutorial(Skippable, 1);
  Tutorial.ShowTutorial(Skippable, 1);
  EXPECT_EQ(Views().size(), 1u);
  EXPECT_THAT(Game.Reported(Engine::JournalKind::Analytics), ElementsAre("TutorialStep:3"));

  Tutorial.HideTutorial(Skippable, 1);
  Game.Step();

  EXPECT_TRUE(Views().empty());
  EXPECT_THAT(Hidden, ElementsAre(Skippable));
  EXPECT_TRUE(Row(Skippable).IsComplete);
  EXPECT_EQ(Game.Saved<MetaStorageData>().GetTutorialStorageData(Skippable, 1),
            (TutorialStorageData{.StepData = {Skippable, 1}, .IsStarted = true}));
}

TEST_F(Hints, TextIsTypedInRealTimeAndTagsTakeNone) {
  // At triple speed, scaled typing would run ahead of the texts expected below.
  Engine::Time::SetScale(3);
  Tutorial.ShowTutorial(Plain, 1);
  const auto& text = *Views().front()->TextPanelRoot->GetInChildren<Engine::Text>();
  EXPECT_EQ(text.PlainText(), "A");

  // Letters come at 0.5, 1 and 1.5 seconds. Starting at 0.25 puts each look halfway between two of
  // them: 0.25, 0.75, 1.25, 1.75, and 2.25 to see that nothing follows the last.
  Game.Wait(0.25f);
  for (const char* typed : {"A", "Aя", "Aя>", "Aя>c", "Aя>c"}) {
    EXPECT_EQ(text.PlainText(), typed);
    Game.Wait(0.5f);
  }
}

TEST_F(Hints, OnlyTheTargetCanBeTouchedUntilTheHintIsHidden) {
  Tutorial.ShowTutorial(Pointing, 1, &Target);
  // The two waits fall on either side of the delay: 0.9 is short of 1, and 1.1 is past it.
  Game.Wait(0.9f);
  EXPECT_TRUE(Views().empty());
  Game.Wait(0.2f);
  EXPECT_TRUE(Game.FindButton("SettingsButton"));
  EXPECT_FALSE(Game.FindButton("StartLevelButton"));

  Tutorial.HideTutorial(Pointing, 1);
  Game.Step();

  EXPECT_TRUE(Game.FindButton("StartLevelButton"));
  // What lifts the target above the cover must leave it with the hint.
  EXPECT_FALSE(Target.Get<Engine::Canvas>() || Target.Get<Engine::TouchReceiver>());
}

TEST_F(Hints, ATargetKeepsItsOwnCanvasAndGetsItsOrderBack) {
  const Engine::Ref<Engine::Canvas> canvas = &Target.Add<Engine::Canvas>();
  canvas->SortingOrder = 5;
  Tutorial.ShowTutorial(Pointing, 1, &Target);
  Game.Wait(1.1f);
  EXPECT_EQ(canvas->SortingOrder, 1000);

  Tutorial.HideTutorial(Pointing, 1);
  Game.Step();

  // `ASSERT` ends the test here if the canvas went with the hint, before its order is read through
  // the reference.
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->SortingOrder, 5);
}

TEST_F(Hints, ActingBeforeAHintAppearsCompletesIt) {
  Tutorial.ShowTutorial(Pointing, 1, &Target);
  Tutorial.ShowTutorial(Pointing, 1, &Target);

  // Still inside the delay, so there is no view to hide. The step counts as done all the same, and
  // is reported once though it was asked for twice.
  Tutorial.HideTutorial(Pointing, 1);
  Game.Wait(2);

  EXPECT_TRUE(Views().empty());
  EXPECT_THAT(Hidden, ElementsAre(Pointing));
  EXPECT_TRUE(Row(Pointing).IsStarted && Row(Pointing).IsComplete);
}

TEST_F(Hints, AWaitingHintIsDroppedWhenItsTargetIsHidden) {
  Tutorial.ShowTutorial(Pointing, 1, &Target);

  Target.SetActive(false);
  Game.Wait(2);
  // With its target gone the hint no longer waits, so this hide completes nothing, unlike a hide
  // that comes during the delay.
  Tutorial.HideTutorial(Pointing, 1);

  EXPECT_TRUE(Views().empty());
  EXPECT_TRUE(Row(Pointing).IsStarted);
  EXPECT_FALSE(Row(Pointing).IsComplete);
}

TEST_F(Hints, AskingAgainNeitherPutsAWaitingHintOffNorBringsItBack) {
  Tutorial.ShowTutorial(Pointing, 1, &Target);
  Game.Wait(0.6f);
  // Asked again at 0.6 seconds. A delay begun anew would end at 1.6, and the look at 1.2 would
  // find no view.
  Tutorial.ShowTutorial(Pointing, 1, &Target);
  Game.Wait(0.6f);
  EXPECT_EQ(Views().size(), 1u);

  Tutorial.HideTutorial(Pointing, 1);
  Game.Wait(2);
  EXPECT_TRUE(Views().empty());
}

TEST_F(Hints, HideAllGoesFromTheLastShownAndDropsTheWaiting) {
  Tutorial.ShowTutorial(Skippable, 1);
  Tutorial.ShowTutorial(Plain, 1);
  Tutorial.ShowTutorial(Pointing, 1, &Target);

  Tutorial.HideAll();
  Game.Wait(2);

  // The reverse of the order they were shown in. `Pointing` was still in its delay and is not
  // reported.
  EXPECT_THAT(Hidden, ElementsAre(Plain, Skippable));
  EXPECT_TRUE(Views().empty());
}

TEST_F(Hints, AHintThatComesWhileTheSettingsAreOpenWaitsBeneathThem) {
  Engine::Object* start = Game.Services().Screens.GetCurrentScreen()->Owner().Find("StartLevelButton");
  Tutorial.ShowTutorial(Pointing, 1, start);
  // The settings open within the delay, and the wait after them outlasts it, so the hint falls due
  // while they are up.
  Game.TapButton("SettingsButton");
  Game.Wait(2);

  Game.TapButton("CloseButton");

  EXPECT_EQ(Views().size(), 1u);
}

TEST_F(Hints, ATapSkipsOnlyAfterAMoment) {
  Tutorial.ShowTutorial(Skippable, 1);
  Game.Step();
  // Only a few frames have passed, less than the 0.3 seconds set in `Steps`, so the tap does
  // nothing.
  Game.TapButton("TransparentButtonSkipButton");
  EXPECT_TRUE(Hidden.empty());

  Game.Wait(0.3f);
  Game.TapButton("TransparentButtonSkipButton");
  EXPECT_THAT(Hidden, ElementsAre(Skippable));
}

TEST_F(Hints, ThePointerFollowsAThingOnTheFieldForAsLongAsItLives) {
  const auto dot = Engine::Object::Create("Dot");
  Tutorial.ShowTutorial(Following, 1, dot);
  Game.Wait(0.1f);

  dot->SetPosition({2, 3});
  // The pointer needs a frame to see the new place before the dot is gone; after that it stays at
  // the last place seen.
  Game.Step();
  dot->Destroy();
  Game.Wait(0.1f);

  const Engine::Vec2 expected = Game.Services().MainCamera.Camera()->WorldToScreen({2, 3}) + Engine::Vec2(10, 20);
  EXPECT_LT(glm::distance(Views().front()->PointerRoot->Position(), expected), 0.5f);
  EXPECT_TRUE(Game.FindButton("StartLevelButton"));
}

TEST_F(Hints, AnUnknownStepIsReported) {
  Tutorial.ShowTutorial(99, 1, &Target);

  EXPECT_THAT(Game.Errors(), ElementsAre("Не удалось получить конфиг шага туториала по номеру 99"));
}

}  // namespace
}  // namespace Meta::Tutorial
