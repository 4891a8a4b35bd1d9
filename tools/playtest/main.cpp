// Runs the real game with no window and a clock that moves only when told. It reads one command a line, and answers
// each with one line of JSON. docs/playtest.md lists the commands.

#include <iostream>
#include <span>
#include <stdexcept>

#include "command_line/parse.h"
#include "playtest/state.h"

namespace Playtest {
namespace {

using Tools::Parse;

constexpr const char* Usage = "playtest [--saves DIR] [--assets DIR] [--seed N] [--size WxH] [--fps N] [--cheats]";
constexpr std::string_view Blanks = " \t\r";
constexpr float MaxWait = 24 * 60 * 60;
constexpr float MaxCoordinate = 1e6f;
constexpr int SlowestFps = 10;  // the engine cuts longer frames short, and a wait would lose that time

/// A command's line, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) {}

  std::string_view Rest() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
    return _rest;
  }

  std::string_view Next() {
    const std::string_view word = Rest().substr(0, Rest().find_first_of(Blanks));
    _rest.remove_prefix(word.size());
    return word;
  }

  void ExpectEnd() {
    if (!Rest().empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", Rest()));
  }

  Engine::Vec2 LastPoint() {
    const float x = Parse(Next(), -MaxCoordinate, MaxCoordinate);
    const float y = Parse(Next(), -MaxCoordinate, MaxCoordinate);
    ExpectEnd();
    return {x, y};
  }

 private:
  std::string_view _rest;
};

Json Run(Testing::BattleGame& game, Words words) {
  const std::string_view command = words.Next();
  if (command == "state") {
    words.ExpectEnd();
    return TakeState(game);
  }

  if (command == "wait") {
    const float seconds = Parse(words.Next(), 0.0f, MaxWait);
    words.ExpectEnd();
    // However short, a wait is a frame, or a script that polls in small steps would stand still.
    if (seconds > 0) game.Wait(std::max(seconds, 1 / static_cast<float>(game.Options().Fps)));
  } else if (command == "down") {
    game.Down(words.LastPoint());
  } else if (command == "move") {
    game.Move(words.LastPoint());
  } else if (command == "up") {
    words.ExpectEnd();
    game.Up();
  } else if (command == "tap") {
    game.Tap(words.LastPoint());
  } else if (command == "shoot" || command == "draw") {
    const Testing::Aim aim{Parse(words.Next(), -360.0f, 360.0f), Parse(words.Next(), 0.0f, 100.0f) / 100};
    words.ExpectEnd();
    game.Draw(aim);
    if (command == "shoot") game.Up();
  } else if (command == "turn") {
    words.ExpectEnd();
    return {{"ok", true}, {"canShoot", game.WaitForTurn()}};
  } else if (command == "type") {
    game.App().TypeText(words.Rest());
    game.Step();
  } else if (command == "shot") {
    if (words.Rest().empty()) throw std::invalid_argument("expected the name of a file");
    game.Shot(words.Rest());
  } else {
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
  }
  return {{"ok", true}};
}

Testing::GameOptions ParseOptions(std::span<char*> arguments) {
  Testing::GameOptions options{.TutorialComplete = false, .WaitsForLoading = false};
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view option = arguments[index];
    const auto value = [&]() -> std::string_view {
      if (++index == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
      return arguments[index];
    };
    if (option == "--saves") {
      options.Saves = value();
    } else if (option == "--assets") {
      options.Assets = value();
    } else if (option == "--seed") {
      options.Seed = Parse<std::uint64_t>(value(), 0, UINT64_MAX);
    } else if (option == "--size") {
      const std::string_view size = value();
      const std::size_t cross = size.find('x');
      if (cross == size.npos) throw std::invalid_argument("--size needs WxH");
      options.Size = {Parse(size.substr(0, cross), 16, 8192), Parse(size.substr(cross + 1), 16, 8192)};
    } else if (option == "--fps") {
      options.Fps = std::max(Parse(value(), 1, 1000), SlowestFps);
    } else if (option == "--cheats") {
      options.Cheats = true;
    } else {
      throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
    }
  }
  return options;
}

/// Throws when the game fails, as it does on a broken asset.
void Play(const Testing::GameOptions& options) {
  Testing::BattleGame game(options);
  for (std::string line; !game.App().HasFailed() && std::getline(std::cin, line);) {
    Json answer;
    try {
      answer = Run(game, Words(line));
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
    }
    if (game.App().HasFailed()) answer = {{"error", game.Errors().back()}};
    // A broken command or save file can put bytes that are not UTF-8 into a message.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  if (game.App().HasFailed()) throw std::runtime_error(game.Errors().back());
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
  try {
    Playtest::Play(Playtest::ParseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << "\nusage: " << Playtest::Usage << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
