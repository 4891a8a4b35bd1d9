#pragma once

#include <string>
#include <vector>

#include "autoplay/traveller.h"

namespace Autoplay {

/// The location that must be too hard for a player who has levelled and upgraded nothing.
inline constexpr int BareLocation = 2;

/// All that one player did.
struct PlayerRecord {
  std::vector<RunRecord> Runs;  // the tutorial's first
  RunRecord BareRun{};          // at `BareLocation`, apart from the journey
  std::vector<Core::Players::PlayerType> HeroesWon{};
  bool IsFinished = false;
  // Once the journey is over, and he has bought what he could:
  int CoinsLeft = 0;
  int UpgradesLeft = 0;  // links of the chain that he has not bought
  double Speed = 0;      // seconds played in a second of one processor
};

/// "the bot" or "a person".
std::string_view NameOfPlayer(PlayerKind kind);

/// The name of its file.
std::string NameOfLocation(const App::GameSettingsConfig& config, int location);

/// Prints what the balance and the shape of the journey aim for against what was measured, for that kind of player
/// and his hand's error, and then the figures by location and by hero.
void PrintBalance(const std::vector<PlayerRecord>& players, const App::GameSettingsConfig& config,
                  const Habits& habits);

/// The least value that at least that share of the values do not pass (the nearest rank): of 20 players, the 95th
/// percentile is the 19th. 0 for no values.
double Percentile(std::vector<double> values, double share);

}  // namespace Autoplay
