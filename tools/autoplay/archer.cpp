/*
 * Picks the shot with the best worth on average for an unsteady hand, then lets the hand slip
 * once. NextShot solves aims for each mark of the field, at several powers and on both arcs, and
 * scores them with the slips spread around them.
 */
#include "autoplay/archer.h"

#include <array>
#include <numbers>

#include "autoplay/field.h"

namespace Autoplay {
namespace {

using Testing::Aim;
using Testing::Arc;

// Short of the full draw, where the bow itself would swallow half of the error in power.
constexpr std::array Powers{0.94f, 0.8f, 0.66f, 0.54f, 0.42f};

/// The middles of equally likely slices of a bell curve.
constexpr std::array AngleSlips{-1.47f, -0.79f, -0.37f, 0.0f, 0.37f, 0.79f, 1.47f};
constexpr std::array PowerSlips{-1.1f, 0.0f, 1.1f};

constexpr float OutOfViewErrorFactor = 2;

// Averages 7 * 3 = 21 slips of equal weight, so an aim that pays only when exact loses to a more
// forgiving one.
float LikelyWorth(const Field& field, Aim aim, HandError error) {
  float sum = 0;
  for (const float angleSlip : AngleSlips) {
    for (const float powerSlip : PowerSlips) {
      sum += field.WorthOf(Hand::Slipped(aim, angleSlip * error.Degrees, powerSlip * error.PowerShare));
    }
  }
  return sum / (AngleSlips.size() * PowerSlips.size());
}

}  // namespace

HandError Hand::ErrorAt(const Testing::BattleGame& game, Engine::Vec2 mark) const {
  const float blindness = game.View().Contains(mark) ? 1.0f : OutOfViewErrorFactor;
  return {_error.Degrees * blindness, _error.PowerShare * blindness};
}

std::pair<float, float> Hand::Slip(HandError error) {
  const float angleSlip = Gaussian();
  return {angleSlip * error.Degrees, Gaussian() * error.PowerShare};
}

Aim Hand::Slipped(Aim aim, float degrees, float powerShare) {
  // The slip in power is relative and stops at the full draw: 0.94 with a slip of 0.1 would be
  // 1.034, and becomes 1.
  return {aim.Angle + degrees, std::min(1.0f, aim.Power * (1 + powerShare))};
}

float Hand::Gaussian() {
  // The Box-Muller transform. The first roll has to be above 0, where the logarithm is finite.
  const float radius = std::sqrt(-2 * std::log(_dice.Value()));
  return radius * std::cos(2 * std::numbers::pi_v<float> * _dice.Value());
}

Aim Archer::NextShot(const Testing::BattleGame& game, bool wantsChests) {
  const Field field(game, wantsChests);
  Aim best{45, Powers.front()};  // for when the last enemy has been knocked out of reach
  HandError bestError = _hand.Error();
  // Below zero, so that even a worthless aim replaces the fallback. Ties keep the earlier aim,
  // which favours the stronger draw.
  float bestWorth = -1;
  for (const Engine::Vec2 mark : field.Marks()) {
    const HandError error = _hand.ErrorAt(game, mark);
    for (const float power : Powers) {
      for (const Arc arc : {Arc::Low, Arc::High}) {
        const std::optional<Aim> aim = game.SolveAim(mark, arc, power);
        if (!aim) continue;
        if (const float worth = LikelyWorth(field, *aim, error); worth > bestWorth) {
          best = *aim;
          bestError = error;
          bestWorth = worth;
        }
      }
    }
  }
  const auto [degrees, powerShare] = _hand.Slip(bestError);
  return Hand::Slipped(best, degrees, powerShare);
}

}  // namespace Autoplay
