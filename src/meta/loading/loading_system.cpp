/*
 * Runs loading as one coroutine: it shows the screen at zero, waits, starts the real load, plays a
 * made-up progress and unloads the loading scene at the end. The load runs on behind the bar, so
 * the end comes only when the bar has been played and the load has stopped running.
 */
#include "meta/loading/loading_system.h"

#include <cmath>

#include "common/scene/scene_references.h"
#include "engine/core/random.h"
#include "engine/platform/haptics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "meta/loading/loading_screen.h"

namespace Meta::Loading {
namespace {

// Seconds, but for the steps, which are shares of the bar.
constexpr float StartDelay = 1;
constexpr float MinPause = 0.3f, MaxPause = 0.8f;
// Even the largest steps need three to fill the bar. With the pause before the first, that makes
// four pauses, or about 1.2 seconds at the least.
constexpr float MinStep = 0.1f, MaxStep = 0.4f;
// No longer than the shortest pause, so that a step has time to finish before the next one.
constexpr float StepDuration = 0.3f;
constexpr float PollInterval = 0.1f;

void ShowProgress(LoadingScreen& screen, float value) {
  screen.ProgressSlider->SetValue(value);
  screen.SetProgressText(value);
}

/// A pause between two steps, in whole milliseconds.
float RandomPause(Engine::RandomStream& dice) { return std::floor(dice.Range(MinPause, MaxPause) * 1000) / 1000; }

/// The bar is for show: it does not follow the real load.
Engine::Task SimulateProgressAsync(Engine::Ref<LoadingScreen> screen) {
  Engine::RandomStream& dice = Engine::Random::Cosmetic();
  const auto shown = [screen] { return screen->ProgressSlider->Value(); };
  const auto show = [screen](float value) { ShowProgress(*screen, value); };

  // Kept outside the loop, so that the next round can stop the tween of the last one.
  Engine::Tween step;
  co_await Engine::Delay(RandomPause(dice));
  for (float progress = shown(); progress < 1;) {
    // Counts from the last target, not from what the bar shows, and stops at 1: 0.9 and a step of
    // 0.3 give 1, which ends the loop.
    progress = std::min(progress + dice.Range(MinStep, MaxStep), 1.0f);
    step.Kill();
    step = Engine::TweenValue(*screen, shown, show, progress, StepDuration);
    co_await Engine::Delay(RandomPause(dice));
  }
}

}  // namespace

Engine::Task LoadingSystem::LoadAsync() {
  _screenManager.Initialize(Common::CanvasWithKey::LoadingSceneCanvasKey);
  const Engine::Ref<LoadingScreen> screen = _screenManager.ShowScreen<LoadingScreen>();
  if (screen) ShowProgress(*screen, 0);

  co_await Engine::Delay(StartDelay);
  const Engine::Task load = Engine::Scenes::LoadAsync(_loadingConfig.GameSceneName);
  // Without a screen only the show is skipped; the load goes on.
  if (screen) co_await SimulateProgressAsync(screen);

  Engine::Haptics::Initialize();
  while (load.IsRunning()) co_await Engine::Delay(PollInterval);
  // Comes last, so that the loading screen stays up until the load is over.
  co_await Engine::Scenes::UnloadAsync(_loadingConfig.LoadingSceneName);
}

}  // namespace Meta::Loading
