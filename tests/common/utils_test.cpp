/*
 * Holds small helpers to their edge cases: how numbers are shortened for display, how integer
 * arithmetic behaves at its limits, what a pool hands out again, and how waiting for an animation
 * ends. The first three tests are plain calls compared with fixed results. The last one runs a
 * headless engine and moves its time forward by hand, so there the order of the steps is part of
 * the check.
 */
#include <gmock/gmock.h>

#include <climits>

#include "common/utils/extensions.h"
#include "common/utils/saturate.h"
#include "common/utils/simple_pool.h"
#include "common/utils/string_formatter.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/headless.h"

namespace Common {
namespace {

TEST(FormatNumber, RoundsToOneDecimalOfTheUnitChosenBeforeRounding) {
  // 999'950 stays in thousands although it rounds up to 1000 of them, and a zero decimal is
  // dropped, so 1049 gives "1k".
  const std::pair<int, const char*> cases[] = {
      {0, "0"},          {999, "999"},        {-999, "-999"},       {1000, "1k"},          {1049, "1k"},
      {1050, "1.1k"},    {-1050, "-1.1k"},    {12'345, "12.3k"},    {999'949, "999.9k"},   {999'950, "1000k"},
      {1'000'000, "1m"}, {2'500'000, "2.5m"}, {INT_MAX, "2147.5m"}, {INT_MIN, "-2147.5m"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(StringFormatter::FormatNumber(number), text);
}

TEST(Saturate, StopsAtTheLimitsAndTruncatesTowardZero) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(ScaleInt(INT_MIN, 2), INT_MIN);
  EXPECT_EQ(ScaleInt(-25, 0.1f), -2);
  // As a float 0.7 lies slightly below seven tenths, so truncating the exact product would give 6.
  EXPECT_EQ(ScaleInt(10, 0.7f), 7);
  EXPECT_EQ(ScaleInt(10, NAN), 0);
}

TEST(SimplePool, HandsOutAFreedElementOnceAndAsItWas) {
  SimplePool<int> pool;
  pool.GetFreeElement() = 1;
  // This reference is used after the pool has grown again, so growth must not move elements.
  int& second = pool.GetFreeElement() = 2;
  pool.GetFreeElement() = 3;

  pool.Free(second);
  pool.Free(second);

  EXPECT_EQ(&pool.GetFreeElement(), &second);
  EXPECT_EQ(second, 2);
  // The second Free added nothing: the pool makes a fresh, zeroed element instead of handing out
  // `second` twice.
  EXPECT_EQ(pool.GetFreeElement(), 0);
}

TEST(PlayAnimationAndWait, NeverLeavesItsFlowWaiting) {
  Testing::Headless engine;
  const auto enemy = Engine::LoadTemplate("enemies/goblin").Instantiate();
  auto* skeleton = enemy->GetInChildren<Engine::SkeletonAnimation>();
  const auto attack = [&] { return SkeletonExtensions::PlayAnimationAndWait(skeleton, "attack_melee", false); };

  const Engine::Task whole = attack();
  engine.Wait(0.1f);
  EXPECT_TRUE(whole.IsRunning());
  engine.Wait(3);
  EXPECT_FALSE(whole.IsRunning() || whole.IsCancelled());

  const Engine::Task replaced = attack();
  // No time passes before the check, so the replacement itself must end the wait.
  skeleton->SetAnimation("death", false);
  EXPECT_FALSE(replaced.IsRunning() || replaced.IsCancelled());

  // The skeleton's lack is logged, and the flow goes on.
  const Engine::Task missing = SkeletonExtensions::PlayAnimationAndWait(skeleton, "juggle", false);
  EXPECT_FALSE(missing.IsRunning() || missing.IsCancelled());
  EXPECT_THAT(engine.Errors(), testing::ElementsAre(testing::HasSubstr("juggle")));

  // This case comes last because `attack` uses the enemy's skeleton, which goes with the enemy.
  const Engine::Task orphaned = attack();
  enemy->Destroy();
  engine.Wait(0.1f);
  EXPECT_TRUE(orphaned.IsCancelled());
}

}  // namespace
}  // namespace Common
