/*
 * Puts burns, freezes and stuns on enemies with Hit, plays whole turns and compares health,
 * position, sounds and the row of status icons with worked-out values. The base fixture supplies
 * the battle and its helpers, while Row reads the statuses back from the view, so the logic and
 * its display are tested together. StartWithDummies has to come first in a test, since the helpers
 * work on the enemies it creates.
 */
#include "core/enemies/enemy_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Statuses : public EnemyTest {
 protected:
  /// What the row over the first enemy shows, such as "Burn 2".
  std::vector<std::string> Row() const {
    std::vector<std::string> row;
    for (const auto& element : View().CharacterPanel->StatusesPanel->StatusElements) {
      // The list can still hold elements that are no longer live, and these must not be read.
      if (!element->IsLive()) continue;
      row.push_back(fmt::format("{} {}", Engine::EnumName(element->StatusType()),
                                element->Owner().GetInChildren<Engine::Text>()->GetText()));
    }
    return row;
  }
};

TEST_F(Statuses, EachBurnRunsItsOwnCourseAgainstTheArmour) {
  StartWithDummies({{"orc", 50}});
  Hit({.BurnDuration = 3, .BurnDamage = 20});
  Hit({.BurnDuration = 1, .BurnDamage = 25});
  // The row shows the longest burn, 3, and not the sum of 4 turns.
  EXPECT_THAT(Row(), ElementsAre("Burn 3"));

  std::vector<int> health;
  for (int turn = 0; turn < 4; ++turn) {
    PlayTurn();
    health.push_back(Data().Health);
  }

  // The numbers fit 100 health and 15 armour taken off each burn separately: the first turn costs
  // 5 + 10, the next two cost 5 each and the fourth nothing. Armour applied once to the joint 45
  // would leave 70 after the first turn.
  EXPECT_THAT(health, ElementsAre(85, 80, 75, 75));
  // Two burns sound in the first turn and one in each of the next two, which makes four.
  EXPECT_EQ(Heard("burn_process"), 4);
  EXPECT_THAT(Row(), IsEmpty());
}

TEST_F(Statuses, FreezesAddUpButNeverDriveAnEnemyBack) {
  StartWithDummies({{"goblin", 40}});
  Hit({.FreezeDuration = 2, .FreezePercent = 0.5f});
  Hit({.FreezeDuration = 1, .FreezePercent = 0.6f});

  // The first turn's freezes sum to 1.1, which must count as a full stop; unlimited, they would
  // push the goblin back to 41. Then 0.5 halves the step of 10, and the last turn is free.
  for (const float x : {40.0f, 35.0f, 25.0f}) {
    PlayTurn();
    EXPECT_NEAR(X(), x, 0.01f);
  }
}

TEST_F(Statuses, AStunCostsOneTurnAndThenLeavesTheRow) {
  StartWithDummies({{"goblin", 8}});
  Hit({.FreezeDuration = 2, .FreezePercent = 0.1f, .StunDuration = 1});
  EXPECT_THAT(Row(), ElementsAre("Freeze 2", "Stun 1"));

  PlayTurn();
  EXPECT_NEAR(X(), 8, 0.01f);
  EXPECT_EQ(HeroLoss(), 0);
  // The freeze counts down during the stunned turn too, from 2 to 1.
  EXPECT_THAT(Row(), ElementsAre("Freeze 1"));

  PlayTurn();
  EXPECT_GT(HeroLoss(), 0);
}

TEST_F(Statuses, ABurnThatKillsEndsThePassAndTheWaveButNotTheTurn) {
  StartWithDummies({{"goblin", 8}});
  Hit({.FreezeDuration = 2, .BurnDuration = 2, .BurnDamage = 100});
  Hit({.BurnDuration = 2, .BurnDamage = 100});
  std::vector<std::string> events;
  System().OnAllEnemiesDead.Add(&_listener, [&] { events.emplace_back("wave"); });
  System().OnAllEnemiesEndTurn.Add(&_listener, [&] { events.emplace_back("turn"); });

  PlayTurn();

  EXPECT_THAT(events, ElementsAre("wave", "turn"));
  // The first burn kills, so neither the second burn nor the freeze is processed any more.
  EXPECT_EQ(Heard("burn_process"), 1);
  EXPECT_EQ(Heard("freeze_process"), 0);
  EXPECT_EQ(HeroLoss(), 0);
}

TEST_F(Statuses, AMistakeInRegisteringIsLoggedAndChangesNothing) {
  StartWithDummies({{"goblin", 20}});
  auto& statuses = _game->Services().Statuses;
  const Core::Characters::CharacterData stranger;
  Hit({.StunDuration = 1});

  statuses.AddCharacterToSystem(Data());
  statuses.RemoveCharacterFromSystem(nullptr);
  statuses.RemoveCharacterFromSystem(&stranger);
  statuses.AddStatus(stranger, {.StunDuration = 1});

  // The four calls above leave three errors between them. The count is taken before GetStatuses is
  // asked about the stranger, so whatever that call logs is not part of it.
  EXPECT_EQ(_game->Errors().size(), 3u);
  // Registering the same character again must not wipe the stun it already has.
  EXPECT_EQ(statuses.GetStatuses(Data()).size(), 1u);
  EXPECT_THAT(statuses.GetStatuses(stranger), IsEmpty());
  _game->Journal.clear();
}

}  // namespace
}  // namespace Testing
