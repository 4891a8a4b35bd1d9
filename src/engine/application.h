#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Engine {

/// All that an application takes from the outside. The same options and the same input give the same game.
struct ApplicationOptions {
  std::filesystem::path AssetsFolder;
  std::filesystem::path DataFolder;
  std::uint64_t Seed = 1;
  glm::ivec2 WindowSize{450, 975};
  /// Whether to use the machine's sound card and rumble motors.
  bool UsesDevices = false;
  std::function<void(JournalKind, std::string_view)> Journal{};
  /// JSON merged over asset files, by path without ".json". A patch can also stand in for a file that is not there.
  std::map<std::string, std::string> AssetPatches{};
  /// With no devices: mixes the sound all the same, for whoever renders `Audio::Get().Output()` to record it.
  bool RecordsSound = false;
};

struct LiveCounts {
  int Objects = 0, Tweens = 0, Tasks = 0;

  bool operator==(const LiveCounts&) const = default;
};

/// The owner of all engine state, which game code reaches through free functions while it lives. It has no window and
/// no clock of its own: a `Window` or a test feeds it input and steps it.
class Application {
 public:
  explicit Application(ApplicationOptions options);
  ~Application();

  /// Runs one frame, up to but not including the picture.
  void Step(float seconds);
  /// True once a scene's assets have turned out to be broken; the error is in the journal.
  bool HasFailed() const;

  // Input, for the next steps. Positions are logical pixels.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp();
  void Scroll(float notches);
  void TypeText(std::string_view text);
  void SetFocus(bool hasFocus);
  void Resize(glm::ivec2 windowSize);

  LiveCounts Live() const;
  /// Every file read so far, relative to the assets folder.
  std::vector<std::string> UsedAssetFiles() const;

 private:
  struct Modules;
  std::unique_ptr<Modules> _modules;
};

}  // namespace Engine
