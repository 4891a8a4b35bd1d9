#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/characters/character_data.h"
#include "support/test_game.h"

namespace Core::Shooting {
class ArrowView;
}

namespace Testing {

// Enemies, traps and buffs go by the names of their config files: "goblin", "barrel", "ember_tips".

struct EnemyRow {
  std::string Name = "goblin";
  float X = 20;
  int Level = 1;
  bool IsBoss = false;
};

struct TrapRow {
  std::string Name;
  float X = 15;
  int Level = 1;
};

struct WaveRow {
  std::vector<EnemyRow> Enemies{EnemyRow{}};
  std::vector<TrapRow> Traps{};
  int Reward = 100;
};

/// A tiny location that stands in for the journey's only one. Unless patched, its ground is level and the first hero
/// never rolls a critical hit; his headshots are worth one and a half.
struct RunFixture {
  std::vector<WaveRow> Waves{WaveRow{}};
  /// Bought before the run starts.
  std::vector<std::string> Buffs{};
  /// In place of the hero's own, when above 0. With no `MaxHealth` of its own, `Health` is a full bar.
  int Health = 0, MaxHealth = 0, Damage = 0;
  bool WaitsForTurn = true;
  GameOptions Game{};
};

/// An angle in degrees above the horizon, and a share of the full power.
struct Aim {
  float Angle = 0;
  float Power = 1;
};

enum class Arc { Low, High };

struct EnemyState {
  std::string Type;
  int Health = 0;
  Engine::Vec2 Feet{0}, Head{0}, Torso{0}, Legs{0};  // the last three are the middles of the hit zones
};

struct TrapState {
  std::string Type;
  Engine::Vec2 At{0};
};

/// The real game, played as far as a battle goes through the pointer alone. Places are world units.
class BattleGame : public TestGame {
 public:
  /// As any launch: for the tutorial, or for a run that is started from the menu.
  using TestGame::TestGame;
  /// Starts a run of the fixture: `auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"orc", 12}}}}})`.
  static BattleGame InRun(const RunFixture& fixture = {}) { return BattleGame(fixture); }

  // Reading. All but the first two are for use during a run.
  bool IsInRun() const;
  bool CanShoot() const;
  const Core::Characters::CharacterData& Hero() const;
  Engine::Vec2 ArrowPoint() const;
  /// The live ones, in the order of their turns.
  std::vector<EnemyState> Enemies() const;
  /// Those of which some part is still there.
  std::vector<TrapState> Traps() const;
  /// The kinds of the buffs in force.
  std::vector<std::string> Buffs() const;
  /// The hero's arrows in flight.
  std::vector<Engine::Ref<Core::Shooting::ArrowView>> Arrows() const;
  /// The live preview, while it shows.
  std::vector<Engine::Vec2> Dots() const;
  /// What the camera shows of the world now.
  Engine::Rect View() const;

  /// The aim that sends an arrow through a point, unless it is out of reach at that power.
  std::optional<Aim> SolveAim(Engine::Vec2 target, Arc arc = Arc::Low, float power = 1) const;

  // Playing. What cannot be done throws `std::runtime_error`.
  /// Draws the bow and holds it; `Up` lets go.
  void Draw(Aim aim);
  /// The same, but false, with the pointer up again, where that fails.
  bool TryDraw(Aim aim);
  /// Moves the finger to where it gives this aim and lifts it, both in one frame, as a window sends them.
  void Release(Aim aim);
  /// Returns in the frame of the release.
  void Shoot(Aim aim);
  void ShootAt(Engine::Vec2 target, Arc arc = Arc::Low, float power = 1);
  /// True when the player may shoot; false when another screen (the shop, the result) has come up instead.
  bool WaitForTurn(float timeout = 180);
  /// Shoots at the nearest enemy's head, turn after turn, until the shop or the result is up.
  void FightWave();

 private:
  explicit BattleGame(const RunFixture& fixture);
  /// Where the finger gives this aim, for a drag from the middle of the screen.
  Engine::Vec2 FingerFor(Aim aim) const;
};

}  // namespace Testing
