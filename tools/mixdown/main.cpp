// Records the game's mix, as the sound card would be handed it, into a WAV file: a fight played through the pointer,
// with the clock at real time. The same command always writes the same file.

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line/parse.h"
#include "core/traps/base_trap_view.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "support/newcomer.h"

namespace Mixdown {
namespace {

using Engine::Mixer;
using Testing::BattleGame;

constexpr const char* Usage =
    "mixdown tutorial|heaviest FILE.wav [--only music|effects] [--seed N]\n"
    "  tutorial: a newcomer's first run, from its first frame to the end of the jingle on its result\n"
    "  heaviest: five barrels go off together among twelve enemies, and the wave is fought to its end";
constexpr double Tail = 4;  // seconds after the result, for its jingle

/// Renders the mixer after each frame up to the game's clock, and keeps what it renders while it is told to.
class Recorder {
 public:
  // The hook keeps this recorder's address, so the game must not step once the recorder is gone.
  explicit Recorder(Testing::Headless& game) : _game(game) {
    _game.AfterStep = [this] { CatchUp(); };
  }

  // Catching up before the switch puts the cut at the game's present clock: what was due until now
  // is kept or dropped by the former setting.
  void Keep(bool keeps) {
    CatchUp();
    _keeps = keeps;
  }

  void Write(const std::string& path) const {
    const auto dataBytes = static_cast<std::uint32_t>(_kept.size() * sizeof(std::int16_t));
    std::ofstream out(path, std::ios::binary);
    // Writes as many bytes as the argument's type has, in the machine's own byte order, so each
    // field below needs its exact width and a little-endian machine.
    const auto put = [&out](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{1});  // plain samples
    put(std::uint16_t{2});
    constexpr std::uint16_t FrameBytes = 2 * sizeof(std::int16_t);
    put(static_cast<std::uint32_t>(Mixer::Rate));
    put(static_cast<std::uint32_t>(Mixer::Rate) * FrameBytes);
    put(FrameBytes);
    put(std::uint16_t{16});
    out.write("data", 4);
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(_kept.data()), dataBytes);
    if (!out) throw std::runtime_error("cannot write " + path);
  }

  // Two samples, left and right, make one frame.
  double Seconds() const { return static_cast<double>(_kept.size()) / 2 / Mixer::Rate; }

 private:
  void CatchUp() {
    Mixer* mixer = Engine::Audio::Get().Output();
    if (!mixer) throw std::runtime_error("the game has no mixer");
    // Taken from the whole clock and not from each step's length, so rounding never adds up: if
    // 100.9 frames are due, 100 are rendered, and at 101.8 one more follows.
    const auto due = static_cast<std::size_t>(Engine::Time::UnscaledNow() * Mixer::Rate);
    // Also keeps the unsigned subtraction below from wrapping.
    if (due <= _rendered) return;
    std::vector<std::int16_t> stream(2 * (due - _rendered));
    // Rendered even when nothing is kept, so the mixer stays level with the game and a later
    // `Keep(true)` does not begin with old sound.
    mixer->Render(stream);
    _rendered = due;
    if (_keeps) _kept.insert(_kept.end(), stream.begin(), stream.end());
  }

  Testing::Headless& _game;
  // Counts dropped frames too, unlike the size of `_kept`.
  std::size_t _rendered = 0;  // frames
  bool _keeps = false;
  std::vector<std::int16_t> _kept;
};

struct Options {
  std::string Fight, File, Only;
  std::uint64_t Seed = 1;
};

// Each choice mutes the other kind; when `only` is empty, both are heard.
void Silence(BattleGame& game, const std::string& only) {
  if (only == "music") game.Services().Sounds.SetMuteSound(true);
  if (only == "effects") game.Services().Sounds.SetMuteMusic(true);
}

void PlayTutorial(const Options& options) {
  Testing::Newcomer game({.TutorialComplete = false, .Seed = options.Seed, .RecordsSound = true});
  Silence(game, options.Only);
  Recorder recorder(game);
  const auto isInRun = [&] { return game.IsInRun(); };
  // If the run does not begin by waiting alone, within the limit of 30, the newcomer plays until
  // it does. Nothing is kept before that.
  if (!game.WaitUntil(isInRun, 30)) game.PlayUntil(isInRun);
  recorder.Keep(true);
  game.PlayUntilScreen("GameEndScreen");
  game.Wait(Tail);
  recorder.Keep(false);
  recorder.Write(options.File);
  std::cerr << "tutorial: " << recorder.Seconds() << " s\n";
}

/// A crowd behind a row of barrels that set each other off. The hero cannot fall, so the wave is fought to its end.
Testing::RunFixture Heaviest(std::uint64_t seed) {
  Testing::WaveRow wave{.Enemies = {}, .Traps = {}};
  const std::array crowd{"goblin", "bones", "rat",   "cobra",        "goblin", "orc",
                         "bones",  "rat",   "mummy", "goblin_elite", "yeti",   "ogre"};
  // Twelve enemies, 1.2 apart, stand from 12 to 25.2, so the first barrel, at 11, is in front of
  // them all and the others are among them.
  for (std::size_t index = 0; index < crowd.size(); ++index) {
    wave.Enemies.push_back({.Name = crowd[index], .X = 12 + 1.2f * static_cast<float>(index)});
  }
  for (const float x : {11.0f, 14.0f, 17.0f, 20.0f, 23.0f}) wave.Traps.push_back({.Name = "barrel", .X = x});
  return {.Waves = {wave}, .Health = 100000, .WaitsForTurn = false, .Game = {.Seed = seed, .RecordsSound = true}};
}

void PlayHeaviest(const Options& options) {
  BattleGame game = BattleGame::InRun(Heaviest(options.Seed));
  Silence(game, options.Only);
  Recorder recorder(game);
  // The time already on the clock is rendered and dropped first, since keeping is still off; the
  // file begins here, before the wait for the turn.
  recorder.Keep(true);
  if (!game.WaitForTurn()) throw std::runtime_error("the run did not start");
  const auto& nearest = *game.Services().Traps.Traps().front();
  game.ShootAt(nearest.Owner().Get<Engine::Collider>()->Bounds().Center());
  game.FightWave();
  game.Wait(Tail);
  recorder.Keep(false);
  recorder.Write(options.File);

  // A map lists the clips by name, whatever order they were played in.
  std::map<std::string, int> sounds;
  for (const std::string& clip : game.Reported(Engine::JournalKind::Sound)) ++sounds[clip];
  std::cerr << "heaviest: " << recorder.Seconds() << " s, " << game.Enemies().size() << " enemies left;";
  for (const auto& [clip, count] : sounds) std::cerr << ' ' << clip << " x" << count;
  std::cerr << '\n';
}

// Takes the arguments without the program's name. The fight and the file come first, then options,
// each with a value; a repeated option replaces the earlier one.
Options ParseOptions(std::span<char*> arguments) {
  if (arguments.size() < 2) throw std::invalid_argument("expected a fight and a file");
  Options options{.Fight = arguments[0], .File = arguments[1]};
  if (options.Fight != "tutorial" && options.Fight != "heaviest") {
    throw std::invalid_argument("unknown fight \"" + options.Fight + "\"");
  }
  for (std::size_t index = 2; index < arguments.size(); ++index) {
    const std::string_view option = arguments[index];
    // Steps on to the value, and the loop then steps past it. In "tutorial a.wav --seed 7" the
    // option is at 2 and its value at 3; without the 7, the index reaches the size, 3, and this
    // throws.
    if (++index == arguments.size()) throw std::invalid_argument(std::string(option) + " needs a value");
    if (option == "--only") {
      options.Only = arguments[index];
      if (options.Only != "music" && options.Only != "effects") throw std::invalid_argument("--only music|effects");
    } else if (option == "--seed") {
      // A minus sign is refused, as `std::from_chars` does not accept one for unsigned types.
      options.Seed = Tools::Parse<std::uint64_t>(arguments[index], 0, UINT64_MAX);
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
    }
  }
  return options;
}

}  // namespace
}  // namespace Mixdown

// Returns 0 when the file is written, 2 with the usage after an `std::invalid_argument`, and 1
// after any other exception. The narrower handler has to come first, because
// `std::invalid_argument` is an `std::exception` as well.
int main(int argc, char** argv) {
  try {
    const Mixdown::Options options = Mixdown::ParseOptions({argv + 1, argv + argc});
    if (options.Fight == "tutorial") {
      Mixdown::PlayTutorial(options);
    } else {
      Mixdown::PlayHeaviest(options);
    }
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << "\nusage: " << Mixdown::Usage << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
