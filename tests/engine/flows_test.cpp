/*
 * Checks events, coroutine flows and tweens, mostly by the order of the lines they write into a
 * Story. TellAfter is the common probe: it writes its line only if the task it awaits completes,
 * so a cancelled wait shows as a line that is absent. Time passes only as a Headless app steps
 * through frames, and its live counts show whether tasks, tweens or objects are left over.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/headless.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

struct Listener : Tracked {
  Listener(std::string name, Story& story) : Name(std::move(name)), Heard(story) {}
  void Hear() { Heard.push_back(Name); }

  std::string Name;
  Story& Heard;
};

Task TellAfter(Task wait, Story* story, std::string line) {
  co_await wait;
  story->push_back(line);
}

TEST(Event, RunsASnapshotInOrderAndSkipsTheDead) {
  Story story;
  Listener first("first", story), late("late", story), last("last", story);
  auto doomed = std::make_unique<Listener>("doomed", story);
  Event<int> event;
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::Hear);
  event.Add(&first, [&](int) {
    event.Add(&late, &Listener::Hear);
    event.Remove(&last, &Listener::Hear);
    doomed.reset();
  });
  event.Add(doomed.get(), &Listener::Hear);
  event.Add(&last, &Listener::Hear);

  // The second Add of the same handler changes nothing, so first speaks once. In round one late
  // has joined too late, last is removed but still in the snapshot, and doomed is dead; round two
  // is heard by first and late.
  event.Raise(1);
  event.Raise(2);

  EXPECT_THAT(story, ElementsAre("first", "last", "first", "late"));
}

TEST(Task, ADelayRunsInScaledTimeAndOutlivesTheCaller) {
  Testing::Headless app;
  Story story;
  Time::SetScale(2);
  // At scale 2 a delay of 1 takes 0.5 s of the app's time: not over at 0.48, over at 0.5.
  TellAfter(Delay(1), &story, "scaled");
  TellAfter({}, &story, "at once");

  app.Wait(0.48f);
  EXPECT_THAT(story, ElementsAre("at once"));
  app.Wait(0.02f);
  EXPECT_THAT(story, ElementsAre("at once", "scaled"));
  EXPECT_EQ(app.App().Live().Tasks, 0);
}

TEST(Task, CancellingTravelsUpAndDown) {
  Testing::Headless app;
  Story story;
  const auto object = Object::Create("Mover");
  const Tween scoped = TweenScale(*object, 2, 1), killed = TweenScale(*object, 3, 1);
  Scope scope;
  scope.Own(TellAfter(TellAfter(scoped.Finished(), &story, "inner"), &story, "outer"));
  const Task waiting = TellAfter(TellAfter(killed.Finished(), &story, "inner"), &story, "outer");
  // The source dies at the end of this statement without a result, which cancels the flow that
  // waits for it.
  TellAfter(TaskSource().GetTask(), &story, "abandoned");

  // Ending the scope goes down through both flows to the tween, which stops; killing the other
  // tween goes up through both flows to waiting.
  scope.End();
  killed.Kill();

  EXPECT_FALSE(scoped.IsActive());
  EXPECT_TRUE(waiting.IsCancelled());
  app.Wait(2);
  EXPECT_THAT(story, ElementsAre());
  EXPECT_EQ(app.App().Live(), (LiveCounts{.Objects = 1}));
}

Task EndOwnScope(Scope* scope, Story* story) {
  const std::string line = "a local that is too long to be stored in place";
  co_await NextFrame();
  scope->End();
  story->push_back(line);
  // An empty task lets other flows straight through, but not this one, whose scope has ended.
  co_await Task();
  story->push_back("too far");
}

TEST(Task, AFlowThatEndsItsOwnScopeStopsAtItsNextWait) {
  Testing::Headless app;
  Story story;
  Scope scope;
  scope.Own(TellAfter(EndOwnScope(&scope, &story), &story, "caller"));

  app.Wait(1);

  EXPECT_THAT(story, ElementsAre(testing::StartsWith("a local")));
}

Task TidyUpOnLeaving(Story* story) {
  const std::shared_ptr<Story> guard(story, [](Story* told) { told->push_back("tidied"); });
  co_await NextFrame();
  co_return;  // unlike the closing brace, this ends the flow while its locals still stand
}

TEST(Task, ACallerGoesOnOnlyAfterTheLocalsOfTheFlowItAwaitedAreGone) {
  Testing::Headless app;
  Story story;
  TellAfter(TidyUpOnLeaving(&story), &story, "caller");

  app.Step();

  EXPECT_THAT(story, ElementsAre("tidied", "caller"));
}

TEST(Tween, ASequencePlaysTheSameInOneLongFrameAsInManyShortOnes) {
  for (const float timeScale : {1.0f, 500.0f}) {
    Testing::Headless app;
    Time::SetScale(timeScale);
    const auto object = Object::Create("Mover");
    std::vector<Vec2> seen;
    const auto look = [&] { seen.push_back(object->Position()); };
    // The inserted look comes at 0.5 s, when x has eased out to 10 * (1 - 0.5 * 0.5) = 7.5 and y
    // is at 8 * 0.5 / 2 = 2. The longer, joined tween puts the next callback at 2 s, and at 3 s
    // the yoyo is back at -4.
    Sequence(*object)
        .AppendCallback(look)
        .Append(TweenPositionX(*object, 10, 1))
        .Join(TweenLocalPositionY(*object, 8, 2).SetEase(Ease::Linear))
        .Insert(0.5f, Sequence(*object).AppendCallback(look))
        .AppendCallback([&] {
          // The next tween has to start from here: x was 0 when the sequence was built, and from
          // there it would not move.
          object->SetPosition({-4, 0});
        })
        .Append(TweenPositionX(*object, 0, 0.5f).SetLoops(2, LoopType::Yoyo))
        .Append(TweenLocalPositionY(*object, 1, 0))
        .OnComplete(look);

    app.Wait(3.1f);

    EXPECT_THAT(seen, ElementsAre(Vec2(0), Vec2(7.5f, 2), Vec2(-4, 1))) << timeScale;
  }
}

TEST(Tween, ALoopingSequenceRepeatsFromItsFirstStartAndDiesWithItsTarget) {
  Testing::Headless app;
  const auto owner = Object::Create("Owner"), object = Object::Create("Mover");
  int rounds = 0, kills = 0;
  Sequence(*owner)
      .AppendCallback([&] { ++rounds; })
      .Append(TweenPositionX(*object, 10, 1).SetEase(Ease::Linear))
      .SetLoops(Tween::Forever)
      .OnKill([&] { ++kills; });

  // Rounds start at 0, 1 and 2 s, each with x back at 0, so halfway through the third it is at 5.
  app.Wait(2.5f);
  EXPECT_EQ(rounds, 3);
  EXPECT_NEAR(object->Position().x, 5, 0.01f);

  object->Destroy();
  app.Wait(2);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(app.App().Live().Tweens, 0);
}

TEST(Tween, APausedOneDiesWithItsTargetAndNoFlowGetsPastAKilledOne) {
  Testing::Headless app;
  Story story;
  const auto object = Object::Create("Mover");
  const Tween paused = TweenScale(*object, 2, 1), done = TweenScale(*object, 2, 0);
  paused.Pause();
  TellAfter(paused.Finished(), &story, "waited");
  // Lets the tween of zero length finish before its target is destroyed, which sets a finished
  // tween apart from a killed one.
  app.Step();

  object->Destroy();
  app.Wait(0.1f);
  TellAfter(paused.Finished(), &story, "came late to the killed one");
  TellAfter(done.Finished(), &story, "came late to the finished one");

  EXPECT_THAT(story, ElementsAre("came late to the finished one"));
  EXPECT_EQ(app.App().Live(), LiveCounts{});
}

}  // namespace
}  // namespace Engine
