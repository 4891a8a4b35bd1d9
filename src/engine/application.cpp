#include "engine/application.h"

#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio.h"
#include "engine/core/journal.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/host.h"
#include "engine/platform/pointer.h"
#include "engine/platform/rumble.h"
#include "engine/render/font.h"
#include "engine/scene/stage.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/ui_input.h"

namespace Engine {
namespace {

/// After a stall the game goes on from where it was, and does not race to catch up.
constexpr float LongestFrame = 0.1f;

}  // namespace

/// Each module may use those above it, up to its own destructor.
struct Application::Modules {
  explicit Modules(ApplicationOptions options)
      : Journal(std::move(options.Journal)),
        Host(std::move(options.DataFolder), options.WindowSize, options.UsesDevices),
        Dice(options.Seed),
        Audio(options.UsesDevices    ? SoundOutput::Card
              : options.RecordsSound ? SoundOutput::Recorder
                                     : SoundOutput::None),
        Assets(std::move(options.AssetsFolder), std::move(options.AssetPatches)) {}

  Engine::Journal Journal;
  Engine::Host Host;
  Engine::Clock Clock;
  Engine::Dice Dice;
  Engine::Audio Audio;
  Engine::Rumble Rumble;
  Engine::Font Font;
  Engine::Pointer Pointer;
  AssetStore Assets;
  Scheduler Tasks;
  TweenPlayer Tweens;
  UiInput Ui;
  PhysicsWorld Physics;
  Engine::Stage Stage;

  double UnsteppedTime = 0;  // scaled seconds that physics has yet to cover
  bool HasFocus = true;
  bool HasFailed = false;
};

Application::Application(ApplicationOptions options) : _modules(std::make_unique<Modules>(std::move(options))) {}

Application::~Application() {
  // Flows and tweens go first and in silence, so that none wakes up in a half-destroyed game.
  _modules->Tasks.Clear();
  _modules->Tweens.Clear();
  _modules->Stage.DestroyAll();
}

void Application::Step(float seconds) try {
  Modules& engine = *_modules;
  if (engine.HasFailed) return;
  engine.Clock.Advance(std::clamp(seconds, 0.0f, LongestFrame));
  const float delta = engine.Clock.Delta;

  engine.Stage.OpenScenes();

  engine.Pointer.BeginFrame();
  engine.Ui.Process();

  engine.Physics.RestorePoses();
  for (engine.UnsteppedTime += delta; engine.UnsteppedTime >= Time::FixedDelta;) {
    engine.UnsteppedTime -= Time::FixedDelta;
    engine.Stage.Run(Phase::FixedUpdate, Time::FixedDelta);
    engine.Physics.Step(Time::FixedDelta);
  }
  engine.Physics.Interpolate(static_cast<float>(engine.UnsteppedTime / Time::FixedDelta));

  engine.Stage.RunStarts();
  engine.Stage.Run(Phase::Update, delta);
  engine.Tasks.ResumeDue();
  engine.Tweens.Advance(delta);

  engine.Stage.RunStarts();  // what this frame made is posed and laid out before it is first drawn
  engine.Stage.Run(Phase::Animate, delta);
  engine.Stage.Run(Phase::LateUpdate, delta);

  engine.Tasks.Sweep();  // before the objects that the ended flows' locals may refer to
  engine.Stage.DestroyDoomed();
  engine.Tasks.Sweep();
  engine.Stage.Run(Phase::Layout, delta);
} catch (const AssetError& error) {
  // A scene may find out what it lacks as late as its start.
  Log::Error("{}", error.what());
  _modules->HasFailed = true;
}

bool Application::HasFailed() const { return _modules->HasFailed; }

void Application::PointerDown(Vec2 position) { _modules->Pointer.Queue(Pointer::Action::Press, position); }
void Application::PointerMove(Vec2 position) { _modules->Pointer.Queue(Pointer::Action::Move, position); }
void Application::PointerUp() { _modules->Pointer.Queue(Pointer::Action::Release, _modules->Pointer.LatestPosition()); }
void Application::Scroll(float notches) { _modules->Ui.QueueWheel(notches); }
void Application::TypeText(std::string_view text) { _modules->Ui.QueueText(text); }
void Application::Resize(glm::ivec2 windowSize) { _modules->Host.Resize(windowSize); }

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_modules->HasFocus, hasFocus) != hasFocus) _modules->Stage.ChangeFocus(hasFocus);
}

LiveCounts Application::Live() const {
  return {_modules->Stage.ObjectCount(), _modules->Tweens.Count(), _modules->Tasks.FlowCount()};
}

std::vector<std::string> Application::UsedAssetFiles() const {
  return {_modules->Assets.UsedFiles().begin(), _modules->Assets.UsedFiles().end()};
}

}  // namespace Engine
