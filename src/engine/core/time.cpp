/*
 * Keeps scaled and unscaled time side by side in one `Clock`, which the free functions read and
 * which must be alive.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine {

void Clock::Advance(float unscaledDelta) {
  UnscaledDelta = unscaledDelta;
  // At scale 0.5, a frame of 0.02 moves `Now` by 0.01 and `UnscaledNow` by 0.02.
  Delta = unscaledDelta * Scale;
  UnscaledNow += UnscaledDelta;
  Now += Delta;
}

float Time::Delta() { return Clock::Get().Delta; }
float Time::UnscaledDelta() { return Clock::Get().UnscaledDelta; }
double Time::Now() { return Clock::Get().Now; }
double Time::UnscaledNow() { return Clock::Get().UnscaledNow; }
float Time::Scale() { return Clock::Get().Scale; }
void Time::SetScale(float scale) { Clock::Get().Scale = std::max(scale, 0.0f); }

}  // namespace Engine
