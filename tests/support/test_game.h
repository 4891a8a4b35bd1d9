#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "core/storage/storage_data.h"
#include "support/headless.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Testing {

struct GameOptions {
  /// Starts as a player who is through the tutorial and has the first hero, and so lands on the journey screen.
  bool TutorialComplete = true;
  bool Cheats = false;
  /// Saves written before the first launch. `TutorialComplete` is applied on top of them.
  std::optional<Core::Storage::MetaStorageData> Progress{};
  std::optional<Core::Storage::GameLoopStorageData> Run{};
  std::optional<Core::Storage::AllPlayerStorageData> Heroes{};
  /// JSON merged over assets: `{{"configs/tutorial_config", R"({"_topPositionY": 10})"}}`.
  std::map<std::string, std::string> Patches{};
  std::uint64_t Seed = 1;
  glm::ivec2 Size{450, 975};
  int Fps = 60;
  /// By default, a temporary folder and the project's assets.
  std::filesystem::path Saves{}, Assets{};
  /// When false, a launch stops at the first frame of the loading screen.
  bool WaitsForLoading = true;
  /// See `ApplicationOptions::RecordsSound`.
  bool RecordsSound = false;
};

struct VisibleText {
  std::string Text;  // without its tags
  Engine::Vec2 At{0};
  float Size = 0;
  bool Fits = true;
};

struct VisibleButton {
  std::string Name;
  std::string Path;  // of names from its screen down, such as "SettingsScreen/Dialog/CloseButton"
  Engine::Vec2 At{0};
  bool Interactable = false;
  bool Reachable = false;  // a tap at `At` would land on it
};

/// The real game with no window, as a player sees and touches it. What cannot be done throws `std::runtime_error`.
class TestGame : public Headless {
 public:
  explicit TestGame(const GameOptions& options = {});

  /// Drops the game where it stands, and launches it again on the same saves. Earlier references all dangle.
  void Relaunch();

  bool HasServices() const;
  ::App::GameServices& Services() const;
  /// A save record, as it is in memory.
  template <class Record>
  Record& Data() const {
    return Services().Storage.GetStorageData<Record>();
  }
  /// A save record, as it is on disk.
  template <class Record>
  Record Saved() const;

  /// The class names of the shown screens, bottom first; just "LoadingScreen" while that is up.
  std::vector<std::string> Screens() const;
  /// The last of `Screens`, or nothing.
  std::string TopScreen() const;
  std::vector<VisibleText> Texts() const;
  /// Whether some text on the screen holds this.
  bool Shows(std::string_view text) const;
  std::vector<VisibleButton> Buttons() const;
  /// The reachable button with that name, or with a path that ends so; of several, the one at `index`. One that is
  /// just called "Button" also goes by the name of its parent.
  std::optional<VisibleButton> FindButton(std::string_view name, int index = 0) const;
  /// Taps such a button through the pointer.
  void TapButton(std::string_view name, int index = 0);

 private:
  void Launch();

  bool _waitsForLoading;
};

}  // namespace Testing
