// Plays the real game by itself, with no window, through the pointer alone.

#include <cstdio>
#include <span>

#include "autoplay/monkey.h"
#include "command_line/parse.h"

namespace Autoplay {
namespace {

constexpr const char* Usage = "autoplay monkey [--seed N] [--hours H]";

bool Run(std::span<char*> arguments) {
  if (arguments.size() % 2 == 0) throw std::invalid_argument(Usage);
  const std::string_view mode = arguments[0];
  std::uint64_t seed = 1;
  double hours = 1;
  for (std::size_t index = 1; index < arguments.size(); index += 2) {
    const std::string_view option = arguments[index], value = arguments[index + 1];
    if (option == "--seed") {
      seed = Tools::Parse<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (option == "--hours" && mode == "monkey") {
      hours = Tools::Parse(value, 0.0, 1e6);
    } else {
      throw std::invalid_argument(Usage);
    }
  }
  if (mode == "monkey") return RunMonkey(seed, hours);
  throw std::invalid_argument(Usage);
}

}  // namespace
}  // namespace Autoplay

int main(int count, char** arguments) {
  try {
    return Autoplay::Run(std::span(arguments, count).subspan(1)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
