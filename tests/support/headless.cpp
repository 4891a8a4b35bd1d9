/*
 * Runs the engine without a window, one frame at a time, for tests to drive. The constructor
 * settles the folders and calls `Restart`, which builds the application and sends its reports to
 * `Journal`. Pointer calls set the pointer and then step a frame, and waits are counted in frames
 * of `Fps`, not in real time.
 */
#include "support/headless.h"

#include <cstdlib>
#include <system_error>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/assets/asset_store.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"

namespace Testing {
namespace {

/// Once the OpenGL driver is unloaded, all that its globals held looks leaked. So under the sanitizer it stays.
void KeepLibrariesLoaded() {
#ifdef __SANITIZE_ADDRESS__
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    // `RTLD_NOLOAD` brings in nothing new; it reopens what is already there so that
    // `RTLD_NODELETE` sticks to it. Libraries loaded later are not covered, so this has to run
    // once the display is up.
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "quiverhold-XXXXXX").string();
  // `mkdtemp` writes the real name over the X's, so the path is taken only afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code, because a destructor must not throw.
  std::filesystem::remove_all(_path, ignored);
}

Headless::Headless(HeadlessOptions options) : _options(std::move(options)) {
  // The folder belongs to this object, so it outlasts a `Restart`. One that the caller named is
  // never removed.
  if (_options.Saves.empty()) _options.Saves = _temporarySaves.emplace().Path();
  if (_options.Assets.empty()) _options.Assets = Engine::ProgramFolder() / "assets";
  Restart();
}

Headless::~Headless() {
  // The display goes before the application, here and in `Restart`.
  _display.reset();
  _app.reset();
}

void Headless::Restart() {
  _display.reset();
  // Dropped before the next one is built: assignment alone would have both alive at once on the
  // same saves. References taken from the old one end here, while `Journal` keeps its entries.
  _app.reset();
  _app = std::make_unique<Engine::Application>(
      Engine::ApplicationOptions{.AssetsFolder = _options.Assets,
                                 .DataFolder = _options.Saves,
                                 .Seed = _options.Seed,
                                 .WindowSize = _options.Size,
                                 .Journal =
                                     [this](Engine::JournalKind kind, std::string_view text) {
                                       Journal.push_back({kind, std::string(text)});
                                     },
                                 .AssetPatches = _options.Patches,
                                 .RecordsSound = _options.RecordsSound});
}

void Headless::Step() { Step(1.0f / static_cast<float>(_options.Fps)); }

void Headless::Step(float seconds) {
  if (BeforeStep) BeforeStep();
  _app->Step(seconds);
  if (AfterStep) AfterStep();
}

void Headless::Wait(float seconds) {
  // Rounded to whole frames: at 60 a second, 0.25 is 15 frames, and a time under half a frame is
  // none.
  for (long frames = std::lround(static_cast<double>(seconds) * _options.Fps); frames > 0; --frames) Step();
}

bool Headless::WaitUntil(const std::function<bool()>& condition, float timeout) {
  // The condition is looked at before the first frame and again after the last, so a timeout of 0
  // still asks once.
  for (long frames = std::lround(static_cast<double>(timeout) * _options.Fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Headless::Down(Engine::Vec2 position) {
  _app->PointerDown(position);
  Step();
}

void Headless::Move(Engine::Vec2 position) {
  _app->PointerMove(position);
  Step();
}

void Headless::Up() {
  _app->PointerUp();
  Step();
}

void Headless::UpAt(Engine::Vec2 position) {
  _app->PointerMove(position);
  _app->PointerUp();
  Step();
}

void Headless::Tap(Engine::Vec2 position) {
  Down(position);
  Up();
}

Engine::Ref<Engine::Object> Headless::Make(const std::string& json, Engine::Object* parent) {
  Engine::TemplateAsset asset{"Made", Engine::AssetStore::Get().ParseTemplate(json, "made.json"), nullptr, {}};
  Engine::TemplateBuilder::Prepare(asset);
  return Engine::Template<>(asset).Instantiate(parent);
}

Engine::Display& Headless::Display() {
  if (!_display) {
    _display = std::make_unique<Engine::Display>(Engine::Display::Mode::Still, "", _options.Size);
    KeepLibrariesLoaded();
  }
  return *_display;
}

void Headless::Shot(const std::filesystem::path& file) { Display().SavePng(file); }

std::vector<std::string> Headless::Reported(Engine::JournalKind kind) const {
  std::vector<std::string> texts;
  for (const JournalEntry& entry : Journal) {
    if (entry.Kind == kind) texts.push_back(entry.Text);
  }
  return texts;
}

}  // namespace Testing
