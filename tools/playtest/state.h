#pragma once

#include <nlohmann/json.hpp>

#include "support/battle_game.h"

namespace Playtest {

using Json = nlohmann::ordered_json;

/// The answer to `state`. It takes the events out of the game's journal.
Json TakeState(Testing::BattleGame& game);

}  // namespace Playtest
