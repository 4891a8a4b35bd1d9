#pragma once

#include <cstdint>
#include <filesystem>

#include "autoplay/traveller.h"

namespace Autoplay {

struct CampaignOptions {
  int Players = 1;
  int Jobs = 1;  // players at a time
  int Fps = 60;
  std::filesystem::path Assets{};  // by default, the project's
  Autoplay::Habits Habits{};
};

/// Lets each player, on a seed of his own, go from an empty save folder to the last boss, showing every run, and prints
/// the balance. Returns false if the game logged an error or stopped moving, or if a player never got to the end.
bool RunCampaign(std::uint64_t firstSeed, const CampaignOptions& options);

}  // namespace Autoplay
