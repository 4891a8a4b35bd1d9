#pragma once

#include "core/players/player_type.h"

namespace Core::GameLoop {

/// Saves hold these by number.
enum class RewardType { None, Soft, Exp, Cards };

/// One row of what a run has earned.
struct RewardData {
  GameLoop::RewardType RewardType = GameLoop::RewardType::None;
  int Value = 0;
  /// Whose cards these are. It is not saved, so a row read from a file is never a card reward.
  Players::PlayerType PlayerType = Players::PlayerType::None;

  bool IsCardReward() const { return PlayerType != Players::PlayerType::None; }
  bool operator==(const RewardData&) const = default;
};

struct CardRewardData {
  Players::PlayerType PlayerType = Players::PlayerType::None;
  int Value = 0;

  bool operator==(const CardRewardData&) const = default;
};

}  // namespace Core::GameLoop
