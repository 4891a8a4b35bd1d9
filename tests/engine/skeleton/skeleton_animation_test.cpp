/*
 * Plays a small two-bone puppet through SkeletonAnimation and checks which names its handlers
 * hear, in what order, and where the hand ends up. The fixture loads the puppet as a patched asset
 * in a headless engine and feeds its event, complete and interrupt signals into one list: a bare
 * name is an event, "done" an end and "cut" an interruption. Tests mostly call Animate with chosen
 * times, so the expected lists and angles follow from the key times in the JSON. The last test
 * loads broken skeletons and expects each to throw.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/headless.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// "swing" turns the root evenly from 0 to 90 degrees in one second and, with blend 0, takes over
// at once. "rest" and "step" turn no bone, so under them the angle goes to 0.
constexpr auto Puppet = R"({
  "bones": {"root": {}, "hand": {"parent": "root", "offset": [1, 0]}},
  "skins": {"bare": {"sheets": []}},
  "animations": {
    "rest": {"duration": 1, "blend": 0.2},
    "step": {"duration": 0.5, "events": [[0.25, "thud"]]},
    "swing": {"duration": 1, "blend": 0, "events": [[0.3, "raised"], [0.6, "hit"]],
              "bones": {"root": {"turn": [[0, 0], [1, 90, "Linear"]]}}}
  }
})";

class Skeleton : public testing::Test {
 protected:
  Skeleton() {
    _puppet->OnEvent.Add(_puppet, [this](const std::string& name) { _heard.push_back(name); });
    _puppet->OnComplete.Add(_puppet, [this](const std::string& name) { _heard.push_back(name + " done"); });
    _puppet->OnInterrupt.Add(_puppet, [this](const std::string& name) { _heard.push_back(name + " cut"); });
  }

  // The hand bone sits at [1, 0] from the root, so turning the root carries the follower round a
  // circle and its direction equals the root's angle.
  float HandAngle() const { return AngleOf(_puppet->Owner().Find("Hand")->Position()); }

  // Must stay above _puppet, whose initializer calls _engine.Make.
  Testing::Headless _engine{{.Patches = {{"skeletons/puppet", Puppet}}}};
  Ref<SkeletonAnimation> _puppet = _engine
                                       .Make(R"({
    "components": {"SkeletonAnimation": {"skeleton": "skeletons/puppet"}},
    "children": {"Hand": {"components": {"BoneFollower": {"bone": "hand"}}}}
  })")
                                       ->Get<SkeletonAnimation>();
  std::vector<std::string> _heard;
};

TEST_F(Skeleton, OneLongFrameSkipsNoEventLoopOrQueuedAnimation) {
  _puppet->SetAnimation("swing", false);
  _puppet->AddAnimation("step", true, 0);

  // "swing" uses up 1 second, then "step" thuds at 1.25 and 1.75 and ends at 1.5 and 2.0; the last
  // 0.1 falls short of a third thud.
  _puppet->Animate(2.1f);

  EXPECT_THAT(_heard, ElementsAre("raised", "hit", "swing done", "thud", "step done", "thud", "step done"));
}

TEST_F(Skeleton, ADelayedAnimationCutsTheOneBeforeItShort) {
  _puppet->SetAnimation("swing", false);
  _puppet->AddAnimation("rest", true, 0.4f);

  _puppet->Animate(0.39f);
  EXPECT_EQ(_puppet->AnimationName(), "swing");
  // The switch comes at 0.4 inside this frame, so "hit" at 0.6 is never reached.
  _puppet->Animate(0.5f);

  EXPECT_EQ(_puppet->AnimationName(), "rest");
  EXPECT_THAT(_heard, ElementsAre("raised", "swing cut"));
}

TEST_F(Skeleton, SettingAnAnimationDropsTheQueueAndItsLastPoseStays) {
  _puppet->SetAnimation("step", false);
  _puppet->AddAnimation("rest", true, 0.1f);
  _puppet->SetAnimation("swing", false);

  _puppet->Animate(5);

  EXPECT_THAT(_heard, ElementsAre("step cut", "raised", "hit", "swing done"));
  EXPECT_NEAR(HandAngle(), 90, 0.01f);
}

TEST_F(Skeleton, AHandlerThatStopsTimeHoldsThePoseOfItsEvent) {
  _puppet->OnEvent.Add(_puppet, [this](const std::string&) { _puppet->TimeScale = 0; });
  _puppet->SetAnimation("swing", false);

  // The clock stops at the event's own time, not at the end of the frame: 90 * 0.3 = 27.
  _engine.Wait(2);
  EXPECT_THAT(_heard, ElementsAre("raised"));
  EXPECT_NEAR(HandAngle(), 27, 0.01f);

  _puppet->TimeScale = 2;
  // At double speed 0.1 counts as 0.2, so the swing stands at 0.5.
  _puppet->Animate(0.1f);
  EXPECT_NEAR(HandAngle(), 45, 0.01f);
}

TEST_F(Skeleton, AHandlerThatChangesTheAnimationHearsNoMoreOfTheOldOne) {
  _puppet->OnEvent.Add(_puppet, [this](const std::string&) { _puppet->SetAnimation("rest", false); });
  _puppet->SetAnimation("swing", false);

  _puppet->Animate(3);

  EXPECT_THAT(_heard, ElementsAre("raised", "swing cut", "rest done"));
}

TEST_F(Skeleton, ANewAnimationBlendsFromWhereTheOldOneStood) {
  _puppet->SetAnimation("swing", false);
  _puppet->Animate(1);

  _puppet->SetAnimation("rest", true);
  // Half of the 0.2 blend has passed: halfway from 90 to 0.
  _puppet->Animate(0.1f);
  EXPECT_NEAR(HandAngle(), 45, 0.01f);
  _puppet->Animate(0.1f);
  EXPECT_NEAR(HandAngle(), 0, 0.01f);
}

TEST_F(Skeleton, RestartingABlendBlendsFromWhatWasShownLast) {
  _puppet->SetAnimation("swing", false);
  _puppet->Animate(1);

  for (int restart = 0; restart < 3; ++restart) _puppet->SetAnimation("rest", true);
  _puppet->Animate(0.1f);
  EXPECT_NEAR(HandAngle(), 45, 0.01f) << "restarted before it moved, it still starts from the swing";

  _puppet->SetAnimation("rest", true);
  _puppet->Animate(0.1f);
  EXPECT_NEAR(HandAngle(), 22.5f, 0.01f) << "restarted halfway, it starts from halfway";
}

TEST_F(Skeleton, AnUnknownNameIsLoggedAndChangesNothing) {
  _puppet->SetAnimation("step", true);

  _puppet->SetAnimation("dance", false);
  _puppet->SetSkin("velvet");

  EXPECT_EQ(_puppet->AnimationName(), "step");
  EXPECT_THAT(_heard, IsEmpty());
  EXPECT_THAT(_engine.Errors(), ElementsAre(HasSubstr("dance"), HasSubstr("velvet")));
}

TEST(SkeletonFile, AMistakeNamesTheFileAndTheKey) {
  // The first event lies past the duration of 1 that "rest" inherits through "extends", and the
  // turn keys run backwards in time.
  const std::pair<std::string, std::string> mistakes[] = {
      {R"("bones": {"hand": {"parent": "wrist"}})", "parent"},
      {R"("slots": {"hat": {}})", "hat"},
      {R"("animations": {"rest": {"duration": 0}})", "duration"},
      {R"("animations": {"rest": {"events": [[2, "late"]]}})", "events"},
      {R"("animations": {"rest": {"bones": {"hand": {"turn": [[1, 0], [0.5, 0]]}}}})", "turn"},
      {R"("animations": {"rest": {"bones": {"hand": {"spin": []}}}})", "spin"},
  };
  for (const auto& [mistake, key] : mistakes) {
    // Doubled braces come out of fmt as single ones; the lone pair takes the mistake.
    const std::string broken = fmt::format(R"({{"extends": "skeletons/puppet", {}}})", mistake);
    Testing::Headless engine({.Patches = {{"skeletons/puppet", Puppet}, {"skeletons/broken", broken}}});

    EXPECT_THAT([&] { engine.Make(R"({"components": {"SkeletonAnimation": {"skeleton": "skeletons/broken"}}})"); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("skeletons/broken"), HasSubstr(key))));
  }
}

}  // namespace
}  // namespace Engine
