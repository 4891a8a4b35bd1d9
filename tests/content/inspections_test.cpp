// The look over the location, at the start of a wave and behind the lens, as the player sees it on the screens of
// every shape. All shapes are as high, so the narrowest shows the least; the widest is tried too.

#include <gmock/gmock.h>

#include <filesystem>

#include "core/characters/character_bone_view.h"
#include "core/characters/character_panel.h"
#include "core/enemies/enemy_view.h"
#include "core/game_loop/configs.h"
#include "core/traps/base_trap_view.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "support/newcomer.h"

namespace Testing {
namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr glm::ivec2 Narrowest{334, 780}, Widest{585, 780};  // 21:9 and 4:3

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

/// Its hit zones, which match the picture, and its health bar with all that is shown beside it.
Rect SeenRect(const Core::Enemies::EnemyView& enemy) {
  Rect seen{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
  enemy.Owner().ForEach<Core::Characters::CharacterBoneView>(
      [&](const Core::Characters::CharacterBoneView& bone) { seen = Union(seen, bone.Collider->Bounds()); });
  enemy.CharacterPanel->Owner().ForEach<Engine::Image>([&](const Engine::Image& image) {
    if (image.Owner().IsActive()) seen = Union(seen, image.Owner().WorldRect());
  });
  return seen;
}

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.1f}, {:.1f}, {:.1f}, {:.1f}]", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

/// Watches the camera while it rests over a place, as a look does halfway.
class Look {
 public:
  explicit Look(float x) : _x(x) {}

  /// Whether the view of this frame is one of the rest, and then whether it holds all of these.
  void Watch(const BattleGame& game, std::initializer_list<Rect> things) {
    const Rect view = game.View();
    if (std::abs(view.Center().x - _x) > 0.05f) return;
    ++_frames;
    for (const Rect& thing : things) {
      if (_miss.empty() && !(view.Contains(thing.Min) && view.Contains(thing.Max))) {
        _miss = Describe(thing) + " in " + Describe(view);
      }
    }
  }

  /// A rest long enough to be seen, not a frame in passing, in which all was held.
  void ExpectAllHeld() const {
    EXPECT_GE(_frames, 10) << "the camera never rested over " << _x;
    EXPECT_EQ(_miss, "");
  }

 private:
  float _x;
  int _frames = 0;
  std::string _miss;  // the first thing that was cut off
};

struct ShippedWave {
  std::string Location;
  WaveRow Wave;
};

std::vector<ShippedWave> EveryShippedWave() {
  const TestGame game;
  const auto& loop = *game.Services().Config.GameLoopConfig;
  std::vector<const Core::GameLoop::LocationConfig*> locations{loop.TutorialLocationConfig};
  locations.insert(locations.end(), loop.LocationConfigs.begin(), loop.LocationConfigs.end());
  const auto nameOf = [](const Engine::Config& config) { return std::filesystem::path(config.AssetPath()).stem(); };

  std::vector<ShippedWave> waves;
  for (const auto* location : locations) {
    for (const auto& [wave] : location->LevelConfigsData) {
      ShippedWave& copy = waves.emplace_back(ShippedWave{nameOf(*location), {.Enemies = {}}});
      for (const auto& row : wave.EnemyWaveConfigsData) {
        copy.Wave.Enemies.push_back({nameOf(*row.EnemyConfig), row.PositionX, row.EnemyLevel, row.IsBoss});
      }
      for (const auto& row : wave.TrapWaveConfigsData) {
        copy.Wave.Traps.push_back({nameOf(*row.TrapConfig), row.PositionX, row.Level});
      }
    }
  }
  return waves;
}

/// Plays the start of a shipped wave on its own ground, and expects the look to hold whole the enemy that `watched`
/// picks, from the first frame until the bow is free.
using PickEnemy = const Core::Enemies::EnemyView& (*)(BattleGame&);
void ExpectTheStartToHoldWhole(const ShippedWave& shipped, glm::ivec2 size, PickEnemy watched) {
  SCOPED_TRACE(fmt::format("{} at {}x{}", shipped.Location, size.x, size.y));
  const std::string ground = fmt::format(R"({{"_terrainConfig": "configs/terrains/{}"}})", shipped.Location);
  auto game =
      BattleGame::InRun({.Waves = {shipped.Wave, {}},
                         .WaitsForTurn = false,
                         .Game = {.Patches = {{"configs/locations/fixture", ground}}, .Size = size, .Fps = 30}});
  const Core::Enemies::EnemyView& enemy = watched(game);
  Look look(enemy.Body().Position().x);
  while (!game.CanShoot()) {
    game.Step();
    look.Watch(game, {SeenRect(enemy)});
  }
  look.ExpectAllHeld();
}

TEST(Inspections, EveryShippedWaveOpensWithALookThatHoldsItsFurthestEnemyWhole) {
  for (const ShippedWave& shipped : EveryShippedWave()) {
    for (const glm::ivec2 size : {Narrowest, Widest}) {
      ExpectTheStartToHoldWhole(shipped, size, [](BattleGame& game) -> const Core::Enemies::EnemyView& {
        return *game.Services().Enemies.GetFurthestLiveEnemy();
      });
    }
  }
}

/// The look at the start of a boss wave comes to rest on the boss, and shows him whole with his bar on every shape.
TEST(Inspections, EveryBossIsSeenWholeBeforeTheFirstShotOfHisWave) {
  for (const ShippedWave& shipped : EveryShippedWave()) {
    if (!shipped.Wave.Enemies.front().IsBoss) continue;
    for (const glm::ivec2 size : {Narrowest, glm::ivec2(360, 780), glm::ivec2(439, 780), Widest}) {
      ExpectTheStartToHoldWhole(shipped, size, [](BattleGame& game) -> const Core::Enemies::EnemyView& {
        return *game.Services().Enemies.EnemiesData().front().View;  // the first row
      });
    }
  }
}

/// The wave that follows the shop opens briskly: the banner, the look and the way back leave the bow free within a few
/// seconds, and a little more at a boss wave, whose alert plays in the banner.
TEST(Inspections, EveryShippedWaveIsReadyToShootSoonAfterTheShopCloses) {
  constexpr double LongestStart = 4, LongestBossStart = 5;  // seconds of game time
  const WaveRow warmUp{.Enemies = {{"goblin", 9}}};
  for (const ShippedWave& shipped : EveryShippedWave()) {
    const bool isBoss = std::ranges::any_of(shipped.Wave.Enemies, &EnemyRow::IsBoss);
    SCOPED_TRACE(fmt::format("{}, a wave with {}{}", shipped.Location, shipped.Wave.Enemies.front().Name,
                             isBoss ? " (boss)" : ""));
    auto game = BattleGame::InRun({.Waves = {warmUp, shipped.Wave}, .Damage = 100'000, .Game = {.Fps = 30}});
    game.FightWave();
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "ChooseBuffScreen"; }));
    game.Wait(1.5f);  // the cards come in

    game.TapButton("CloseButton");
    const double closed = Engine::Time::Now();
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_LE(Engine::Time::Now() - closed, isBoss ? LongestBossStart : LongestStart);
  }
}

TEST(Inspections, TheLensHoldsABossAtTheFarEndWhole) {
  for (const glm::ivec2 size : {Narrowest, Widest}) {
    auto game = BattleGame::InRun(
        {.Waves = {{.Enemies = {{"goblin", 12}, {"mammoth", 38, 9, true}}}, {}}, .Game = {.Size = size, .Fps = 30}});
    const Core::Enemies::EnemyView& boss = *game.Services().Enemies.GetFurthestLiveEnemy();
    game.TapButton("InspectLocationButton");
    Look look(boss.Body().Position().x);
    while (!game.CanShoot()) {
      game.Step();
      look.Watch(game, {SeenRect(boss)});
    }
    look.ExpectAllHeld();
  }
}

/// The tutorial's third wave looks at the statue instead, with the ogre who stands behind it.
TEST(Inspections, TheStatueHintHoldsTheStatueAndTheOgreWhole) {
  for (const glm::ivec2 size : {Narrowest, glm::ivec2(360, 780), glm::ivec2(439, 780), Widest}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Newcomer game({.TutorialComplete = false, .Size = size, .Fps = 30});
    std::optional<Look> look;
    game.AfterStep = [&] {
      if (!game.IsInRun()) return;
      const Core::Traps::BaseTrapView* statue = nullptr;
      for (const auto& trap : game.Services().Traps.Traps()) {
        if (trap && trap->TrapType == Core::Traps::TrapType::Trap_Statue) statue = trap.Get();
      }
      const Core::Enemies::EnemyView* ogre = game.Services().Enemies.GetFurthestLiveEnemy();
      if (!statue || !ogre) return;
      if (!look) look.emplace(statue->Owner().Position().x);
      look->Watch(game, {statue->Owner().GetInChildren<Engine::Collider>()->Bounds(), SeenRect(*ogre)});
    };
    game.PlayUntilHint(6);
    game.AfterStep = nullptr;
    ASSERT_TRUE(look);
    look->ExpectAllHeld();
  }
}

}  // namespace
}  // namespace Testing
