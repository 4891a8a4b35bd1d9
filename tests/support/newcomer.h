#pragma once

#include <functional>

#include "support/battle_game.h"

namespace Testing {

/// Someone who has never seen the game. She uses the pointer alone, does what a hint leaves her to do, and otherwise
/// takes the plain way on: she shoots, buys the first card, levels her hero up if she can, and starts a run.
class Newcomer : public BattleGame {
 public:
  using BattleGame::BattleGame;

  float Thinking = 2;  // seconds before each move; with none, she is faster than the hints
  bool Misses = false;

  /// The goal is looked at before each move, once she has thought. Throws `std::runtime_error` if she is stuck.
  void PlayUntil(const std::function<bool()>& goal);
  void PlayUntilScreen(std::string_view screen);
  /// Until that hint has been started.
  void PlayUntilHint(int sequence);
  /// Until she may shoot in a run of the journey.
  void FinishTutorial();

 private:
  void MakeMove();
  void TakeTurn();
  bool TapFirstOf(std::initializer_list<std::string_view> buttons);
};

}  // namespace Testing
