#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "autoplay/traveller.h"
#include "core/players/player_type.h"

namespace Autoplay {

/// Where a trial stands, and what it changes there. What is left unset is the usual point of each location.
struct TrialOptions {
  int Runs = 30;  // for each hero or card, at each location
  int Jobs = 1;
  int Fps = 60;
  std::filesystem::path Assets{};  // by default, the project's
  HandError Error{};
  PlayerKind Kind = PlayerKind::Bot;
  std::optional<std::string> Location;  // by its file's name; by default, every one
  std::optional<int> Level, Upgrades;
  std::optional<Core::Players::PlayerType> Hero;  // who tries the cards
  std::optional<int> Wave;                        // from 1: where the run is saved, and continued from
};

/// Plays each hero alone, at a location with the level and the upgrades that a player usually has there, and prints
/// how often each wins. Returns false if the game logged an error or stopped moving.
bool RunHeroTrials(std::uint64_t firstSeed, const TrialOptions& options);

/// Saves runs at a wave of a location, in which nothing was bought, and continues each of them once for every card:
/// the card is bought in the first shop, and nothing else. Prints how often each card wins, against no card.
bool RunCardTrials(std::uint64_t firstSeed, const TrialOptions& options);

}  // namespace Autoplay
