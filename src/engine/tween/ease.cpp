/*
 * Shapes progress over time, either by a named formula or by a curve through keys.
 */
#include "engine/tween/ease.h"

#include "engine/assets/asset_reader.h"

namespace Engine {
namespace {

float InBack(float share) {
  // The result is below 0 until a share of about 0.63, so the movement first backs away: at 0.5 it
  // is about -0.088. `OutBack` mirrors this and passes 1.
  constexpr float Overshoot = 1.70158f;
  return share * share * ((Overshoot + 1) * share - Overshoot);
}

/// A fall and three ever lower hops, each a parabola.
float OutBounce(float share) {
  // Neighbouring parabolas meet at 1: at time 2, 0.25 + 0.75 and 0.0625 + 0.9375.
  const float time = share * 2.75f;
  const auto hop = [time](float peakTime, float peak) { return (time - peakTime) * (time - peakTime) + peak; };
  if (time < 1) return hop(0, 0);
  if (time < 2) return hop(1.5f, 0.75f);
  if (time < 2.5f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float share) {
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return share;
    case Ease::InQuad: return share * share;
    case Ease::OutQuad: return share * (2 - share);
    case Ease::InOutSine: return (1 - std::cos(share * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return InBack(share);
    case Ease::OutBack: return 1 - InBack(1 - share);
    case Ease::OutBounce: return OutBounce(share);
  }
  return share;
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return time;
  // The first key strictly later than `time`, so `last.x <= time < next->x`, and the two edges
  // differ even where keys share a time.
  const auto next = std::ranges::find_if(Keys, [time](Vec2 key) { return key.x > time; });
  if (next == Keys.begin()) return Keys.front().y;
  if (next == Keys.end()) return Keys.back().y;
  const Vec2 last = *(next - 1);
  return Lerp(last.y, next->y, glm::smoothstep(last.x, next->x, time));
}

void ReadValue(AssetReader& in, Curve& curve) {
  ReadValue(in, curve.Keys);
  if (!std::ranges::is_sorted(curve.Keys, {}, [](Vec2 key) { return key.x; })) in.Fail("keys must be in order of time");
}

}  // namespace Engine
