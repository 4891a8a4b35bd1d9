#pragma once

#include "engine/core/module.h"

namespace Engine {
namespace Time {

/// Seconds of scaled time in one physics step.
inline constexpr float FixedDelta = 0.02f;

/// The length of this frame in scaled seconds.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the application started, at the end of this frame.
double Now();
double UnscaledNow();

/// How fast game time runs. A change counts from the next frame.
float Scale();
void SetScale(float scale);

}  // namespace Time

/// The state behind `Time`. It moves only when the application steps it.
struct Clock : Module<Clock> {
  void Advance(float unscaledDelta);

  float Scale = 1;
  float Delta = 0;
  float UnscaledDelta = 0;
  double Now = 0;
  double UnscaledNow = 0;
};

}  // namespace Engine
