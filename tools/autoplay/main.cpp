// Plays the real game by itself, with no window, through the pointer alone.

#include <fmt/format.h>

#include <cstdio>
#include <span>
#include <thread>

#include "autoplay/campaign.h"
#include "autoplay/monkey.h"
#include "command_line/parse.h"
#include "engine/core/enum_names.h"

namespace Autoplay {
namespace {

constexpr const char* Usage =
    "autoplay monkey [--seed N] [--hours H]\n"
    "autoplay campaign [--seed N] [--players N] [--jobs N] [--fps N] [--assets DIR] [--error FACTOR]\n"
    "                  [--hero Hero_N] [--buff KIND] [--no-buff KIND]";

template <class Enum>
Enum ParseName(std::string_view name) {
  if (const std::optional<Enum> value = Engine::ParseEnum<Enum>(name)) return *value;
  throw std::invalid_argument(
      fmt::format("expected one of {}, not \"{}\"", fmt::join(Engine::EnumNames<Enum>, ", "), name));
}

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
    const float factor = Tools::Parse(value, 0.0f, 10.0f);
    campaign.Habits.Error = {HandError().Degrees * factor, HandError().PowerShare * factor};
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

bool Run(std::span<char*> arguments) {
  if (arguments.size() % 2 == 0) throw std::invalid_argument(Usage);
  const std::string_view mode = arguments[0];
  std::uint64_t seed = 1;
  double hours = 1;
  CampaignOptions campaign{.Jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()))};
  for (std::size_t index = 1; index < arguments.size(); index += 2) {
    const std::string_view option = arguments[index], value = arguments[index + 1];
    if (option == "--seed") {
      seed = Tools::Parse<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (option == "--hours" && mode == "monkey") {
      hours = Tools::Parse(value, 0.0, 1e6);
    } else if (mode == "campaign") {
      SetOption(campaign, option, value);
    } else {
      throw std::invalid_argument(Usage);
    }
  }
  if (mode == "monkey") return RunMonkey(seed, hours);
  if (mode == "campaign") return RunCampaign(seed, campaign);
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
