// Plays the real game by itself, with no window, through the pointer alone.

#include <fmt/format.h>

#include <cstdio>
#include <span>
#include <thread>

#include "autoplay/campaign.h"
#include "autoplay/monkey.h"
#include "autoplay/trials.h"
#include "command_line/parse.h"
#include "engine/core/enum_names.h"

namespace Autoplay {
namespace {

// Thrown as the message of an `invalid_argument`, which `main` prints. A new option has to be
// added here as well as in `SetOption` or `Run`.
constexpr const char* Usage =
    "autoplay monkey [--seed N] [--hours H]\n"
    "autoplay campaign [--seed N] [--players N] [--jobs N] [--fps N] [--assets DIR] [--error FACTOR]\n"
    "                  [--player bot|person] [--hero Hero_N] [--buff KIND] [--no-buff KIND]\n"
    "autoplay heroes [--seed N] [--runs N] [--location NAME] [--level N] [--upgrades N] [--jobs N] [--fps N]\n"
    "                [--assets DIR] [--error FACTOR] [--player bot|person]\n"
    "autoplay cards [--seed N] [--runs N] [--location NAME] [--wave N] [--level N] [--upgrades N] [--hero Hero_N]\n"
    "               [--jobs N] [--fps N] [--assets DIR] [--error FACTOR] [--player bot|person]";

PlayerKind ParsePlayer(std::string_view name) {
  if (name == "bot") return PlayerKind::Bot;
  if (name == "person") return PlayerKind::Person;
  throw std::invalid_argument(fmt::format("expected bot or person, not \"{}\"", name));
}

// On a miss the message lists all the names of the enum, so a mistyped value shows what is
// allowed.
template <class Enum>
Enum ParseName(std::string_view name) {
  if (const std::optional<Enum> value = Engine::ParseEnum<Enum>(name)) return *value;
  throw std::invalid_argument(
      fmt::format("expected one of {}, not \"{}\"", fmt::join(Engine::EnumNames<Enum>, ", "), name));
}

// Sets one option of a campaign. An option that is not known here, such as `--wave`, ends the
// program with the usage text; when an option is given twice, the later value wins.
void SetOption(CampaignOptions& campaign, std::string_view option, std::string_view value) {
  if (option == "--players") {
    campaign.Players = Tools::Parse(value, 1, 10000);
  } else if (option == "--jobs") {
    campaign.Jobs = Tools::Parse(value, 1, 1000);
  } else if (option == "--fps") {
    campaign.Fps = Tools::Parse(value, 10, 240);
  } else if (option == "--assets") {
    campaign.Assets = value;
  } else if (option == "--error") {
    // The factor scales both parts of the default error alike: 0 removes the slip, 1 keeps the
    // default, and 2 doubles it.
    const float factor = Tools::Parse(value, 0.0f, 10.0f);
    campaign.Habits.Error = {HandError().Degrees * factor, HandError().PowerShare * factor};
  } else if (option == "--player") {
    campaign.Habits.Kind = ParsePlayer(value);
  } else if (option == "--hero") {
    campaign.Habits.Hero = ParseName<Core::Players::PlayerType>(value);
  } else if (option == "--buff") {
    campaign.Habits.FavouriteBuff = ParseName<Core::Buffs::BuffType>(value);
  } else if (option == "--no-buff") {
    campaign.Habits.ShunnedBuff = ParseName<Core::Buffs::BuffType>(value);
  } else {
    throw std::invalid_argument(Usage);
  }
}

// The mode is passed along because `--hero` and `--wave` belong to `cards` alone: `heroes --wave
// 3` fails both tests of the mode and falls through to the usage text.
void SetOption(TrialOptions& trial, std::string_view mode, std::string_view option, std::string_view value) {
  if (option == "--runs") {
    trial.Runs = Tools::Parse(value, 1, 100000);
  } else if (option == "--jobs") {
    trial.Jobs = Tools::Parse(value, 1, 1000);
  } else if (option == "--fps") {
    trial.Fps = Tools::Parse(value, 10, 240);
  } else if (option == "--assets") {
    trial.Assets = value;
  } else if (option == "--error") {
    const float factor = Tools::Parse(value, 0.0f, 10.0f);
    trial.Error = {HandError().Degrees * factor, HandError().PowerShare * factor};
  } else if (option == "--player") {
    trial.Kind = ParsePlayer(value);
  } else if (option == "--location") {
    trial.Location = value;
  } else if (option == "--level") {
    trial.Level = Tools::Parse(value, 1, 100);
  } else if (option == "--upgrades") {
    trial.Upgrades = Tools::Parse(value, 0, 1000);
  } else if (option == "--hero" && mode == "cards") {
    trial.Hero = ParseName<Core::Players::PlayerType>(value);
  } else if (option == "--wave" && mode == "cards") {
    trial.Wave = Tools::Parse(value, 1, 100);
  } else {
    throw std::invalid_argument(Usage);
  }
}

// Reads the mode, then pairs of option and value, so the number of arguments must be odd: `cards
// --wave 3` has three and passes, `cards --wave` has two and is refused. An empty list is even
// too, which is why this test must come before `arguments[0]` is read.
bool Run(std::span<char*> arguments) {
  if (arguments.size() % 2 == 0) throw std::invalid_argument(Usage);
  const std::string_view mode = arguments[0];
  std::uint64_t seed = 1;
  double hours = 1;
  // `hardware_concurrency` may return 0 when the number is not known; the jobs then default to 1.
  const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // Both sets of options start from their defaults, and at most one of them is used. `--jobs`
  // replaces the number of processors.
  CampaignOptions campaign{.Jobs = processors};
  TrialOptions trial{.Jobs = processors};
  for (std::size_t index = 1; index < arguments.size(); index += 2) {
    const std::string_view option = arguments[index], value = arguments[index + 1];
    // Tested before the mode, so the seed works the same in every mode and `SetOption` never sees
    // it.
    if (option == "--seed") {
      seed = Tools::Parse<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (option == "--hours" && mode == "monkey") {
      hours = Tools::Parse(value, 0.0, 1e6);
    } else if (mode == "campaign") {
      SetOption(campaign, option, value);
    } else if (mode == "heroes" || mode == "cards") {
      SetOption(trial, mode, option, value);
    } else {
      throw std::invalid_argument(Usage);
    }
  }
  if (mode == "monkey") return RunMonkey(seed, hours);
  if (mode == "campaign") return RunCampaign(seed, campaign);
  if (mode == "heroes") return RunHeroTrials(seed, trial);
  if (mode == "cards") return RunCardTrials(seed, trial);
  // The loop looks at the mode only when it meets an option other than `--seed`, so a misspelt
  // mode with no options, or with a seed alone, gets as far as this.
  throw std::invalid_argument(Usage);
}

}  // namespace
}  // namespace Autoplay

int main(int count, char** arguments) {
  try {
    // The first argument is the program's own name and is dropped. The exit status tells the
    // outcomes apart: 0 when the run returns true, 1 when it returns false, as the monkey does on
    // a failure, and 2 when an exception ends it, a bad option included.
    return Autoplay::Run(std::span(arguments, count).subspan(1)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
