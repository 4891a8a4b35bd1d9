// A run never pays more than one player level, so the bar is never full under a level that the player has earned. The
// binding player is the quickest: he comes to each location with no more experience than the wins before it paid, and
// so at the lowest level that anyone stands at there, while his win there pays the most that a run there can.

#include <gmock/gmock.h>

#include <filesystem>

#include "core/enemies/configs.h"
#include "core/game_loop/configs.h"
#include "meta/player_info/configs.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

int ExperienceOfAWin(const Core::GameLoop::LocationConfig& location) {
  int experience = 0;
  for (const auto& [level] : location.LevelConfigsData) {
    for (const auto& row : level.EnemyWaveConfigsData)
      experience += row.EnemyConfig->GetLevelConfigData(row.EnemyLevel).ExpReward;
  }
  return experience;
}

TEST(PlayerLevels, NoRunPaysMoreThanTheLevelThatThePlayerStandsBelow) {
  const TestGame game;
  const App::GameSettingsConfig& config = game.Services().Config;
  const auto& levels = config.PlayerInfoConfig->PlayerLevelConfigsData;
  std::vector<const Core::GameLoop::LocationConfig*> journey{config.GameLoopConfig->TutorialLocationConfig};
  journey.insert(journey.end(), config.GameLoopConfig->LocationConfigs.begin(),
                 config.GameLoopConfig->LocationConfigs.end());

  int level = 1, experience = 0;  // of the quickest player, as he comes to each location
  for (const auto* location : journey) {
    SCOPED_TRACE(std::filesystem::path(location->AssetPath()).stem().string());
    ASSERT_LT(level, static_cast<int>(levels.size())) << "the quickest player is at the highest level already";
    const int price = levels.at(level).Exp;  // of the level above his
    const int win = ExperienceOfAWin(*location);
    EXPECT_LE(win, price) << "a win pays " << win << " at level " << level << ", whose next costs " << price;
    experience += win;
    if (experience >= price) {
      experience -= price;
      ++level;
    }
  }

  // Above the levels that the quickest player reaches, prices never fall, so no slower player meets a cheaper one.
  for (std::size_t next = 2; next < levels.size(); ++next) EXPECT_GE(levels[next].Exp, levels[next - 1].Exp);
}

}  // namespace
}  // namespace Testing
