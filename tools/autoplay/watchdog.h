#pragma once

#include <cstdint>

#include "support/battle_game.h"

namespace Autoplay {

/// Looks at a game after every frame, and throws `std::runtime_error` at what must never happen, however it is played.
class Watchdog {
 public:
  Watchdog(Testing::BattleGame& game, bool hasCheats);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() { _game.AfterStep = nullptr; }

  /// Real seconds played, over all launches.
  double Seconds() const { return _seconds; }
  int WavesCleared() const { return _wavesCleared; }
  /// Of every event so far and the save files as they stand.
  std::uint64_t Digest() const;

 private:
  void Check();
  void CheckJournal();
  void CheckPurses();
  void CheckBanking();
  void CheckTimeScale();

  Testing::BattleGame& _game;
  bool _hasCheats;
  double _seconds = 0;
  int _wavesCleared = 0;
  std::uint64_t _digest = 0;

  // As they were a frame ago.
  int _coins = 0;
  int _coinsOwed = 0;
  bool _knowsCoins = false;
  double _raisedSince = 0;
};

}  // namespace Autoplay
