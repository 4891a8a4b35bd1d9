// What must hold of the shipped locations, however their numbers are tuned. `autoplay campaign` measures the rest.

#include <gmock/gmock.h>

#include <set>

#include "core/characters/character_bone_view.h"
#include "core/characters/character_panel.h"
#include "core/enemies/enemy_arrow_view.h"
#include "core/enemies/enemy_view.h"
#include "core/game_loop/configs.h"
#include "core/players/player_view.h"
#include "core/traps/configs.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::GameLoop::LocationConfig;
using Core::Traps::TrapType;
using Engine::Vec2;

constexpr int LocationCount = 6;

std::string NameOf(const Engine::Config& config) { return std::filesystem::path(config.AssetPath()).stem(); }

template <class Enum>
void ExpectAllOf(const std::set<Enum>& found) {
  for (std::size_t value = 1; value < Engine::EnumNames<Enum>.size(); ++value) {
    EXPECT_TRUE(found.contains(static_cast<Enum>(value))) << Engine::EnumNames<Enum>[value] << " is missing";
  }
}

TEST(JourneyContent, EveryKindTurnsUpAndEveryLocationBringsANewEnemyAndEndsWithItsBoss) {
  const TestGame game;
  const App::GameSettingsConfig& config = game.Services().Config;
  std::set<Core::Enemies::EnemyType> enemies;
  std::set<TrapType> traps;
  std::set<Core::Players::PlayerType> heroes;
  ASSERT_EQ(config.GameLoopConfig->LocationConfigs.size(), LocationCount);
  for (const LocationConfig* location : config.GameLoopConfig->LocationConfigs) {
    SCOPED_TRACE(NameOf(*location));
    const std::size_t knownBefore = enemies.size();
    for (const auto& [wave] : location->LevelConfigsData) {
      for (const auto& row : wave.EnemyWaveConfigsData) enemies.insert(row.EnemyConfig->EnemyType);
      for (const auto& row : wave.TrapWaveConfigsData) traps.insert(row.TrapConfig->TrapType);
    }
    for (const auto& row : location->CardRewardsConfig->LocationCardRewardConfigsData) {
      if (row.Weight > 0) heroes.insert(row.PlayerConfig->PlayerType);
    }
    EXPECT_GT(enemies.size(), knownBefore + 1) << "a boss alone is not enough";
    const auto& boss = location->LevelConfigsData.back().WaveConfigData.EnemyWaveConfigsData.front();
    EXPECT_TRUE(boss.IsBoss);
    EXPECT_EQ(boss.EnemyConfig->EnemyType, location->BossType);
  }

  std::set<Core::Buffs::BuffType> buffs;
  for (const auto* card : config.BuffsConfig->BuffConfigs) buffs.insert(card->BuffTypeData.BuffType);
  std::set<Meta::Upgrades::UpgradeType> upgrades;
  for (const auto* link : config.UpgradesConfig->UpgradeConfigs) upgrades.insert(link->UpgradeType);
  ExpectAllOf(enemies);
  ExpectAllOf(traps);
  ExpectAllOf(heroes);
  ExpectAllOf(buffs);
  ExpectAllOf(upgrades);
}

/// One location, copied out of its config so that each of its waves can be played in a game of its own.
class ShippedLocation : public testing::TestWithParam<int> {
 protected:
  static constexpr int Tutorial = -1;

  ShippedLocation() {
    const TestGame game;
    const App::GameSettingsConfig& config = game.Services().Config;
    const LocationConfig& location = GetParam() == Tutorial ? *config.GameLoopConfig->TutorialLocationConfig
                                                            : *config.GameLoopConfig->LocationConfigs.at(GetParam());
    _name = NameOf(location);
    for (const auto& [wave] : location.LevelConfigsData) {
      WaveRow& copy = Waves.emplace_back(WaveRow{.Enemies = {}});
      for (const auto& row : wave.EnemyWaveConfigsData) {
        copy.Enemies.push_back({NameOf(*row.EnemyConfig), row.PositionX, row.EnemyLevel, row.IsBoss});
      }
      for (const auto& row : wave.TrapWaveConfigsData) {
        copy.Traps.push_back({NameOf(*row.TrapConfig), row.PositionX, row.Level});
      }
    }

    // Nobody gets past the third location without upgrades; this is a third of what the bot has bought by then.
    const int upgrades = 5 * std::max(0, GetParam() - 2);
    for (const auto* hero : config.PlayersConfig->PlayerConfigs) {
      WeakestArrow = std::min(WeakestArrow, hero->GetLevelConfigData(1)->Damage);
    }
    WeakestArrow += config.UpgradesConfig->GetBoughtTypedUpgradeIntValue(upgrades, Meta::Upgrades::UpgradeType::Attack);
  }

  /// On the location's own ground. The hero cannot fall, and his arrows pass through all and barely scratch.
  BattleGame Play(const WaveRow& wave) const {
    const std::string ground = fmt::format(R"({{"_terrainConfig": "configs/terrains/{}"}})", _name);
    return BattleGame::InRun({.Waves = {wave, {}},
                              .Health = 1'000'000,
                              .Damage = 1,
                              .Game = {.Patches = {{"configs/locations/fixture", ground},
                                                   {"configs/players/hero_1", R"({"_hitThroughCount": 9})"}},
                                       .Fps = 20}});
  }

  /// As it is shipped, at the start of a run, seen on a screen of that size.
  BattleGame PlayAsShipped(const WaveRow& wave, glm::ivec2 size) const {
    const std::string ground = fmt::format(R"({{"_terrainConfig": "configs/terrains/{}"}})", _name);
    return BattleGame::InRun(
        {.Waves = {wave, {}}, .Game = {.Patches = {{"configs/locations/fixture", ground}}, .Size = size, .Fps = 30}});
  }

  std::string Place(const WaveRow& wave) const { return fmt::format("{}, wave {}", _name, &wave - Waves.data() + 1); }

  std::vector<WaveRow> Waves;
  int WeakestArrow = INT_MAX;

 private:
  std::string _name;
};

INSTANTIATE_TEST_SUITE_P(Journey, ShippedLocation, testing::Range(-1, LocationCount));

void WasteTurn(BattleGame& game) {
  game.Shoot({-120, 0.5f});
  game.WaitForTurn();
}

/// Whether the flat shot at a point, with some power to spare, gets there above the ground.
bool IsInReach(const BattleGame& game, Vec2 target) {
  constexpr float Power = 0.9f;
  const std::optional<Aim> aim = game.SolveAim(target, Arc::Low, Power);
  if (!aim) return false;
  const Vec2 velocity = Engine::DirectionOf(aim->Angle) * Power * game.Services().Config.ShootingConfig->MaxShootPower;
  for (float time = 0;; time += 0.02f) {
    const Vec2 place = game.ArrowPoint() + velocity * time + Engine::Physics::Gravity() * (time * time / 2);
    if (place.x >= target.x) return true;
    if (Engine::Physics::Raycast(place, {0, -1}, 100, "Ground").empty()) return false;
  }
}

TEST_P(ShippedLocation, EveryEnemyCanBeHitAndHurtFromTheStartAndGetsToHitTheHero) {
  constexpr int MostTurns = 16;
  for (const WaveRow& wave : Waves) {
    SCOPED_TRACE(Place(wave));
    std::set<const Core::Enemies::EnemyView*> strikers;
    const Core::Enemies::EnemyView* mover = nullptr;
    BattleGame game = Play({.Enemies = wave.Enemies});
    for (const EnemyState& enemy : game.Enemies()) EXPECT_TRUE(IsInReach(game, enemy.Torso)) << enemy.Type;
    auto& enemies = game.Services().Enemies;
    for (const auto& enemy : enemies.EnemiesData()) EXPECT_GT(enemy.Data->DamageTaken(WeakestArrow), 0);

    enemies.OnEnemyGetTurn.Add(&enemies,
                               [&](auto& own) { mover = own.template GetInParents<Core::Enemies::EnemyView>(); });
    game.Services().Player.OnPlayerTakeHit.Add(&enemies, [&](bool) { strikers.insert(mover); });
    for (int turn = 0; turn < MostTurns && strikers.size() < wave.Enemies.size(); ++turn) WasteTurn(game);

    EXPECT_EQ(strikers.size(), wave.Enemies.size());
    EXPECT_THAT(game.Errors(), testing::IsEmpty()) << "such as an archer's, who cannot shoot from where he stands";
  }
}

int HealthOfAll(const BattleGame& game) {
  int sum = 0;
  for (const EnemyState& enemy : game.Enemies()) sum += enemy.Health;
  return sum;
}

/// Shoots the only trap, and says whether it has hurt somebody or paid by the time that the enemies move.
bool TrapPays(BattleGame& game, const std::string& kind) {
  const std::map<std::string, float> heights{{"statue", 3}, {"spiky_sphere", 5.4f}, {"balloon", 8.2f}};
  const int health = HealthOfAll(game);
  const auto isHurt = [&] { return HealthOfAll(game) < health - 10; };  // more than the arrow's own scratches
  const auto isPaid = [&] { return kind == "coin_chest" && game.Services().CoreGameCurrency.GetAmount() > 0; };
  const auto haveMoved = std::make_shared<bool>();
  game.Services().Enemies.OnEnemyStartMove.Add(&game.Services().Enemies, [haveMoved](auto&) { *haveMoved = true; });

  game.ShootAt(game.Traps().at(0).At + Vec2(0, heights.contains(kind) ? heights.at(kind) : 0.8f));
  return game.WaitUntil([&] { return isPaid() || (isHurt() && !*haveMoved); }, 10);
}

TEST_P(ShippedLocation, EveryTrapHurtsOrPaysWhenShotOnTheRightTurn) {
  constexpr int LatestTurn = 7;
  for (const WaveRow& wave : Waves) {
    for (const TrapRow& trap : wave.Traps) {
      bool pays = false;
      for (int wait = 0; wait < LatestTurn && !pays; ++wait) {
        BattleGame game = Play({.Enemies = wave.Enemies, .Traps = {trap}});
        for (int turn = 0; turn < wait; ++turn) WasteTurn(game);
        pays = game.CanShoot() && TrapPays(game, trap.Name);
      }
      EXPECT_TRUE(pays) << Place(wave) << ": the " << trap.Name << " at " << trap.X;
    }
  }
}

TEST_P(ShippedLocation, NothingStartsInsideAnythingElse) {
  const auto isAloft = [](const TrapRow& trap) { return trap.Name == "balloon" || trap.Name == "spiky_sphere"; };
  std::vector<TrapRow> standing;  // an unused trap stays for the rest of the run
  for (const WaveRow& wave : Waves) {
    SCOPED_TRACE(Place(wave));
    for (const TrapRow& trap : wave.Traps) {
      for (const TrapRow& other : standing) {
        EXPECT_TRUE(isAloft(trap) != isAloft(other) || std::abs(trap.X - other.X) >= 2)
            << trap.Name << " at " << trap.X;
      }
      standing.push_back(trap);
    }
    for (const EnemyRow& enemy : wave.Enemies) {
      for (const EnemyRow& other : wave.Enemies) {
        EXPECT_TRUE(&enemy == &other || std::abs(enemy.X - other.X) >= 2) << enemy.Name << " at " << enemy.X;
      }
      for (const TrapRow& trap : standing) {  // this wave's, and those left from earlier ones
        EXPECT_TRUE(isAloft(trap) || std::abs(enemy.X - trap.X) > 1.25f) << enemy.Name << " at " << enemy.X;
      }
    }
  }
}

Engine::Rect Union(Engine::Rect a, const Engine::Rect& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

/// A character's body, as its hit zones, which match the picture.
Engine::Rect BodyRect(const Engine::Object& character) {
  Engine::Rect body{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
  character.ForEach<Core::Characters::CharacterBoneView>(
      [&](const Core::Characters::CharacterBoneView& bone) { body = Union(body, bone.Collider->Bounds()); });
  return body;
}

/// A character as the player sees it: its body, and its panel with the health bar.
Engine::Rect SeenRect(const Engine::Object& character, const Core::Characters::CharacterPanel& panel) {
  Engine::Rect seen = BodyRect(character);
  panel.Owner().ForEach<Engine::Image>([&](const Engine::Image& image) {
    if (image.Owner().IsActive()) seen = Union(seen, image.Owner().WorldRect());
  });
  return seen;
}

bool Holds(const Engine::Rect& view, const Engine::Rect& thing) {
  return view.Contains(thing.Min) && view.Contains(thing.Max);
}

std::string Describe(const Engine::Rect& rect) {
  return fmt::format("[{:.1f}, {:.1f}, {:.1f}, {:.1f}]", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

/// The aim is drawn from what the player sees: at full draw, on the narrowest phones, the hero and the nearest enemy
/// are both on the screen, and both big enough to aim at a head. The lens widens to that from a closer view, which
/// holds the hero whole while he waits.
TEST_P(ShippedLocation, AtFullDrawTheHeroAndTheNearestEnemyAreBothInView) {
  constexpr float ShortestCharacter = 200;  // logical pixels
  constexpr float LeastWidening = 1.15f;    // of the view's height, from rest to full draw
  for (const glm::ivec2 size : {glm::ivec2(1337, 3120), glm::ivec2(1440, 3120)}) {
    for (const WaveRow& wave : Waves) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", Place(wave), size.x, size.y));
      BattleGame game = PlayAsShipped(wave, size);
      game.Wait(1);
      const Engine::Rect rest = game.View();
      const auto& hero = *game.Services().PlayerSpawner.PlayerView();
      EXPECT_TRUE(Holds(rest, SeenRect(hero.Owner(), *hero.CharacterPanel))) << "at rest, in " << Describe(rest);

      game.Draw({35, 1});
      game.Wait(1.5f);
      const Engine::Rect view = game.View();
      const float pixelsPerUnit = Engine::Screen::Height / view.Size().y;
      EXPECT_GE(view.Size().y, LeastWidening * rest.Size().y) << "the lens widens with the power";

      const Engine::Rect heroRect = SeenRect(hero.Owner(), *hero.CharacterPanel);
      EXPECT_TRUE(Holds(view, heroRect)) << "the hero " << Describe(heroRect) << " in " << Describe(view);

      const Core::Enemies::EnemyView* nearest = nullptr;
      for (const auto& [enemy, data] : game.Services().Enemies.EnemiesData()) {
        if (!nearest || enemy->Body().Position().x < nearest->Body().Position().x) nearest = enemy.Get();
      }
      ASSERT_NE(nearest, nullptr);
      const Engine::Rect enemyRect = SeenRect(nearest->Owner(), *nearest->CharacterPanel);
      EXPECT_TRUE(Holds(view, enemyRect))
          << Engine::EnumName(nearest->EnemyType) << " " << Describe(enemyRect) << " in " << Describe(view);

      for (const Engine::Object* character : {&hero.Owner(), &nearest->Owner()}) {
        EXPECT_GE(BodyRect(*character).Size().y * pixelsPerUnit, ShortestCharacter) << character->Name();
      }
      game.Up();
    }
  }
}

/// An archer or a thrower shoots only from where the player, with the bow drawn, sees him whole on the narrowest phone:
/// no blow comes from beyond the screen. A few of each kind try their luck at the reach, which differs a little.
TEST(JourneyContent, EveryEnemyThatShootsDoesSoFromWithinTheViewAtFullDraw) {
  constexpr int MostTurns = 8;
  std::vector<std::string> shooting;
  {
    const TestGame game;
    for (const Core::Enemies::EnemyConfig* kind : game.Services().Config.EnemiesConfig->EnemyConfigs) {
      if (kind->EnemyAttackType != Core::Enemies::EnemyAttackType::Melee) shooting.push_back(NameOf(*kind));
    }
  }
  ASSERT_THAT(shooting, testing::Not(testing::IsEmpty()));
  for (const std::string& name : shooting) {
    SCOPED_TRACE(name);
    BattleGame game = BattleGame::InRun({.Waves = {{.Enemies = {{name, 24}, {name, 27}, {name, 30}, {name, 33}}}, {}},
                                         .Health = 1'000'000,
                                         .Damage = 1,
                                         .Game = {.Size = {334, 780}, .Fps = 20}});
    game.Wait(1);
    game.Draw({35, 1});
    game.Wait(1);
    const Engine::Rect view = game.View();
    game.Up();  // far over their heads

    std::set<const Core::Enemies::EnemyView*> shooters;
    game.Services().Enemies.OnEnemyShoot.Add(&game.Services().Enemies, [&](Core::Enemies::EnemyArrowView& arrow) {
      const auto* shooter = arrow.Owner().GetInParents<Core::Enemies::EnemyView>();
      shooters.insert(shooter);
      const Engine::Rect seen = SeenRect(shooter->Owner(), *shooter->CharacterPanel);
      EXPECT_TRUE(Holds(view, seen)) << "shoots from " << Describe(seen) << ", out of " << Describe(view);
    });
    ASSERT_TRUE(game.WaitForTurn());
    for (int turn = 0; turn < MostTurns && shooters.size() < 4; ++turn) WasteTurn(game);
    EXPECT_EQ(shooters.size(), 4u);
  }
}

/// The first wave's four goblins, on the first location's ground, answer every kind of miss within a few seconds: the
/// commonest flies over them all at full draw, and the hillside past the field stops it early.
TEST(JourneyContent, FourGoblinsAnswerEveryKindOfMissBriskly) {
  constexpr double LongestTurn = 6;  // seconds of game time, from the release to the next shot
  const WaveRow four{.Enemies = {{"goblin", 11.8f}, {"goblin", 15.4f}, {"goblin", 23.8f}, {"goblin", 30.8f}}};
  const std::vector<std::pair<std::string, std::optional<Aim>>> misses{
      {"into the ground short of them", Aim{-15, 0.6f}},
      {"over them all", Aim{20, 1}},
      {"high over them all", Aim{35, 1}},
      {"higher still", Aim{40, 1}},
      {"backwards", Aim{160, 0.4f}},
      {"into the nearest, who lives", std::nullopt}};
  for (const auto& [miss, aim] : misses) {
    SCOPED_TRACE(miss);
    BattleGame game = BattleGame::InRun(
        {.Waves = {four, {}},
         .Health = 1'000'000,
         .Damage = 1,
         .Game = {.Patches = {{"configs/locations/fixture", R"({"_terrainConfig": "configs/terrains/meadow"})"}},
                  .Fps = 60}});
    const int health = HealthOfAll(game);
    if (aim) {
      game.Shoot(*aim);
    } else {
      game.ShootAt(game.Enemies().at(0).Torso);
    }
    const double released = Engine::Time::Now();
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_EQ(game.Enemies().size(), 4u);
    EXPECT_EQ(HealthOfAll(game) < health, !aim) << "a miss, or the one hit";
    EXPECT_LE(Engine::Time::Now() - released, LongestTurn);
  }
}

/// The enemies' turn keeps the pace of the fight: a missed shot is answered, and the bow is back, within a few seconds.
TEST_P(ShippedLocation, AMissIsAnsweredBrisklyByFourEnemies) {
  constexpr double LongestTurn = 6;  // seconds of game time, from the release to the next shot
  for (const WaveRow& wave : Waves) {
    if (wave.Enemies.size() < 4) continue;
    SCOPED_TRACE(Place(wave));
    WaveRow four = wave;
    four.Enemies.resize(4);
    BattleGame game = Play({.Enemies = four.Enemies});
    const int health = HealthOfAll(game);
    const std::vector<EnemyState> before = game.Enemies();
    const auto nearest = std::ranges::min_element(before, {}, [](const EnemyState& enemy) { return enemy.Feet.x; });
    game.ShootAt(nearest->Feet - Vec2(2.5f, 0));  // a little short
    const double released = Engine::Time::Now();
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_EQ(HealthOfAll(game), health) << "a miss";
    EXPECT_LE(Engine::Time::Now() - released, LongestTurn);
  }
}

}  // namespace
}  // namespace Testing
