#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/assets/template.h"

namespace Engine {
class Display;
}

namespace Testing {

/// A fresh folder that is removed, with all in it, when this dies.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

struct HeadlessOptions {
  /// By default, a temporary folder and the project's assets.
  std::filesystem::path Saves{}, Assets{};
  std::uint64_t Seed = 1;
  glm::ivec2 Size{450, 975};
  int Fps = 60;
  /// See `ApplicationOptions::AssetPatches`.
  std::map<std::string, std::string> Patches{};
  /// See `ApplicationOptions::RecordsSound`.
  bool RecordsSound = false;
};

struct JournalEntry {
  Engine::JournalKind Kind;
  std::string Text;

  bool operator==(const JournalEntry&) const = default;
};

/// The engine with no window, no scene and a clock that moves only when told. It knows nothing of the game.
class Headless {
 public:
  explicit Headless(HeadlessOptions options = {});
  virtual ~Headless();

  Engine::Application& App() { return *_app; }
  const HeadlessOptions& Options() const { return _options; }
  /// Drops the application where it stands, and starts an empty one on the same saves.
  void Restart();

  /// One frame, of the usual length or of the one given.
  void Step();
  void Step(float seconds);
  /// Called around every frame, by whoever keeps watch over a long game.
  std::function<void()> BeforeStep, AfterStep;
  /// Frames for that much unscaled time.
  void Wait(float seconds);
  /// Steps until the condition holds; false if the time runs out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeout = 60);

  // The pointer, in logical pixels; one frame each, two for a tap.
  void Down(Engine::Vec2 position);
  void Move(Engine::Vec2 position);
  void Up();
  /// A last move and the release in the one frame, as the window sends a finger that lifts where it stops.
  void UpAt(Engine::Vec2 position);
  void Tap(Engine::Vec2 position);

  /// Makes a copy of a template that is written in place.
  Engine::Ref<Engine::Object> Make(const std::string& json, Engine::Object* parent = nullptr);

  /// The real renderer, drawing off screen. It is started on first use.
  Engine::Display& Display();
  /// Draws this frame into a PNG file. Throws `std::runtime_error`.
  void Shot(const std::filesystem::path& file);

  /// All that was reported since the start, or since the caller last cleared it.
  std::vector<JournalEntry> Journal;
  std::vector<std::string> Reported(Engine::JournalKind kind) const;
  std::vector<std::string> Errors() const { return Reported(Engine::JournalKind::Error); }

 private:
  std::optional<TemporaryFolder> _temporarySaves;
  HeadlessOptions _options;
  std::unique_ptr<Engine::Application> _app;
  std::unique_ptr<Engine::Display> _display;
};

}  // namespace Testing
