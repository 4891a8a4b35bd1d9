/*
 * Starts the real game without a window on prepared saves, then reports what is on its screen and
 * taps it. The constructor writes the saves before the launch, because the game reads them as it
 * loads. Texts and Buttons gather the engine's presentation afresh on each call, so their results
 * are snapshots that go stale with the next step. FindButton and Shows filter those snapshots, and
 * TapButton turns a name into a point for the pointer.
 */
#include "support/test_game.h"

#include <cxxabi.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/game_composer.h"
#include "core/storage/data_storage_system.h"
#include "core/storage/save_format.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"

namespace Testing {
namespace {

using namespace Core::Storage;
using App::GameServices;
using Core::Players::PlayerType;

// The values are given by position, so their order has to follow the fields of HeadlessOptions.
HeadlessOptions EngineOptions(const GameOptions& options) {
  HeadlessOptions result{options.Saves, options.Assets,  options.Seed,        options.Size,
                         options.Fps,   options.Patches, options.RecordsSound};
  if (options.Cheats) {
    // A reference into the map, so the assignment below stores the merged text. A caller's own
    // patch survives: {"a":1} becomes {"_isCheatsEnabled":true,"a":1}. Without one the string is
    // empty, which would not parse, hence the fresh object.
    std::string& patch = result.Patches["configs/GameSettingsConfig"];
    auto settings = patch.empty() ? nlohmann::json::object() : nlohmann::json::parse(patch);
    settings["_isCheatsEnabled"] = true;
    patch = settings.dump();
  }
  return result;
}

template <class Record>
void WriteSave(const std::optional<Record>& record) {
  // An empty optional writes nothing and leaves a file already in the folder as it is. The
  // temporary stream closes at the end of the statement, so the record is out before the launch.
  if (record) std::ofstream(Engine::Files::DataFolder() / SaveFileName<Record>()) << FormatRecord(*record);
}

// Works on its own copy, since it fills in what the caller left out. A given current hero or list
// of heroes is kept.
void WriteSaves(GameOptions options) {
  if (options.TutorialComplete) {
    MetaStorageData& progress = options.Progress ? *options.Progress : options.Progress.emplace();
    progress.IsTutorialComplete = true;
    if (progress.CurrentPlayerType == PlayerType::None) progress.CurrentPlayerType = PlayerType::Hero_1;
    if (!options.Heroes) options.Heroes = {{{.PlayerType = PlayerType::Hero_1, .IsOpened = true}}};
  }
  WriteSave(options.Progress);
  WriteSave(options.Run);
  WriteSave(options.Heroes);
}

// Looks only at the objects directly under the root, and gives null when none has a composer. The
// search is repeated on each call because a relaunch replaces the services.
GameServices* FindServices() {
  for (const auto& scene : Engine::Scenes::Root().Children()) {
    if (const auto* composer = scene->Get<::App::GameComposer>()) return composer->Services();
  }
  return nullptr;
}

// Both checks are needed: at first the loading scene is alone and there are no services, and later
// the game scene has them while the loading scene is still there beside it.
bool IsLoading() { return !FindServices() || Engine::Scenes::LoadedCount() > 1; }

std::string ClassName(const Common::BaseScreen& screen) {
  // The demangled name is allocated with malloc, so it has to go back through free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled.get();
  // "Core::Buffs::ChooseBuffScreen" gives "ChooseBuffScreen". With no colon, npos + 1 wraps to 0
  // and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

// Climbs to the nearest screen, which may be the object itself, and starts the path with its class
// name. Outside a screen the path starts at the topmost object.
std::string PathOf(const Engine::Object& object) {
  if (const auto* screen = object.Get<Common::BaseScreen>()) return ClassName(*screen);
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// Where a point of an item's object is on the screen, unless it is off the screen or clipped away.
std::optional<Engine::Vec2> PlaceOnScreen(const Engine::Presentation& scene, const Engine::Presentation::Item& item,
                                          Engine::Vec2 localPoint) {
  Engine::Vec2 point = item.Source->Owner().World().Point(localPoint);
  // Items marked as on screen are already in screen coordinates; the others need the camera, and
  // without one they have no place.
  if (!item.State.IsOnScreen) {
    if (!scene.Camera) return std::nullopt;
    point = scene.Camera->WorldToScreen(point);
  }
  const Engine::Rect screen{Engine::Vec2(0), Engine::Screen::Size()};
  if (!screen.Contains(point) || !item.State.Clip.value_or(screen).Contains(point)) return std::nullopt;
  return point;
}

}  // namespace

TestGame::TestGame(const GameOptions& options)
    : Headless(EngineOptions(options)), _waitsForLoading(options.WaitsForLoading) {
  std::error_code ignored;  // the game plays on where it cannot save, and says so itself
  std::filesystem::create_directories(Engine::Files::DataFolder(), ignored);
  WriteSaves(options);
  Launch();
}

// Does not write the saves from the options again, so the game picks up what it saved itself.
void TestGame::Relaunch() {
  Restart();
  Launch();
}

void TestGame::Launch() {
  Engine::Scenes::LoadAsync("loading");
  Step();
  // A failure ends the wait too, so that the game's own error is thrown below and not the one
  // about the loading screen.
  const bool isOver = !_waitsForLoading || WaitUntil([this] { return App().HasFailed() || !IsLoading(); });
  if (App().HasFailed()) throw std::runtime_error(Errors().back());
  if (!isOver) throw std::runtime_error("the loading screen never gave way to the game");
}

bool TestGame::HasServices() const { return FindServices() != nullptr; }

GameServices& TestGame::Services() const {
  if (!HasServices()) throw std::runtime_error("the game scene has not started");
  return *FindServices();
}

template <class Record>
Record TestGame::Saved() const {
  return ParseRecord<Record>(Engine::Files::ReadText(Engine::Files::DataFolder() / SaveFileName<Record>()));
}

// The template's body is in this file, so a record type links elsewhere only if it is instantiated
// here.
template AllPlayerStorageData TestGame::Saved() const;
template GameLoopStorageData TestGame::Saved() const;
template MetaStorageData TestGame::Saved() const;

std::vector<std::string> TestGame::Screens() const {
  // Has to come first, as `Services` throws before the game scene is there.
  if (IsLoading()) return {"LoadingScreen"};
  std::vector<std::string> names;
  for (const auto& screen : Services().Screens.ShownScreens()) names.push_back(ClassName(*screen));
  return names;
}

std::string TestGame::TopScreen() const {
  const std::vector<std::string> screens = Screens();
  return screens.empty() ? "" : screens.back();
}

std::vector<VisibleText> TestGame::Texts() const {
  Engine::Presentation scene;
  scene.Gather();
  std::vector<VisibleText> texts;
  for (const auto& item : scene.Items()) {
    const auto* text = dynamic_cast<const Engine::Text*>(item.Picture);
    // The tints multiply, so a text counts as hidden when either alpha is zero.
    if (!text || text->PlainText().empty() || item.State.Tint.A * text->Color.A <= 0) continue;
    // Visibility is judged by the centre of the ink: a text cut off at its edge is still listed.
    if (const auto at = PlaceOnScreen(scene, item, text->InkRect().Center())) {
      const float worldSize = text->FittedSize() * text->Owner().WorldScale().y;
      // The camera cannot be null here, as PlaceOnScreen has already turned away world items
      // without one. A fitted size of 10 at scale 2 and zoom 3 is reported as 60.
      const float zoom = item.State.IsOnScreen ? 1 : scene.Camera->Projection().Y.y;
      texts.push_back({text->PlainText(), *at, worldSize * zoom, text->Fits()});
    }
  }
  return texts;
}

bool TestGame::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [text](const VisibleText& shown) { return shown.Text.find(text) != text.npos; });
}

std::vector<VisibleButton> TestGame::Buttons() const {
  Engine::Presentation scene;
  scene.Gather();
  std::vector<VisibleButton> buttons;
  for (const auto& item : scene.Items()) {
    const auto* button = dynamic_cast<const Engine::Button*>(item.Source);
    if (!item.Touch || !(button || dynamic_cast<const Engine::InputField*>(item.Source))) continue;
    if (const auto at = PlaceOnScreen(scene, item, item.Touch->Center())) {
      const Engine::Object& object = item.Source->Owner();
      // An input field has no `Interactable` of its own here and is reported as true. A covered
      // button is still listed, but as not reachable.
      buttons.push_back({object.Name(), PathOf(object), *at, !button || button->Interactable,
                         Engine::Ui::HitTest(*at) == item.Source});
    }
  }
  return buttons;
}

std::optional<VisibleButton> TestGame::FindButton(std::string_view name, int index) const {
  // The slash keeps matches to whole names: "Button" does not find ".../CloseButton", while
  // "Dialog/CloseButton" works.
  const std::string ending = fmt::format("/{}", name);
  for (const VisibleButton& button : Buttons()) {
    const std::string path = "/" + button.Path;
    const bool isNamedSo = path.ends_with(ending) || path.ends_with(ending + "/Button");
    // `index` drops only on a reachable match, because && stops early. With index 1 the first
    // match lowers it to 0 and the second is returned. `Interactable` is not looked at.
    if (button.Reachable && isNamedSo && index-- == 0) return button;
  }
  return std::nullopt;
}

void TestGame::TapButton(std::string_view name, int index) {
  const std::optional<VisibleButton> button = FindButton(name, index);
  if (!button) throw std::runtime_error(fmt::format("no button \"{}\" can be tapped on {}", name, TopScreen()));
  Tap(button->At);
}

}  // namespace Testing
