/*
 * Sets up a battle from a small fixture and plays it with the pointer. `OptionsOf` turns the
 * fixture into config patches before the game is built, and the constructor then writes buffs and
 * hero numbers into the run's data and starts it. A shot goes from `SolveAim`, which finds an
 * angle for a target, through `FingerFor`, which turns the aim into a point on the screen, to
 * `TryDraw` and the release. `WaitForTurn` stands between shots and tells whether the battle is
 * still on.
 */
#include "support/battle_game.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/characters/character_bone_view.h"
#include "core/enemies/enemy_view.h"
#include "core/players/player_view.h"
#include "core/shooting/arrow_view.h"
#include "core/shooting/trajectory_view.h"
#include "core/traps/base_trap_view.h"
#include "core/traps/traps_set_view.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Testing {
namespace {

using Core::Characters::CharacterBoneType;
using Engine::Vec2;
using Json = nlohmann::ordered_json;

Json LevelOf(const WaveRow& wave) {
  // Made as arrays from the start, so that a wave with no enemies or traps gives an empty list and
  // not null.
  Json enemies = Json::array(), traps = Json::array();
  for (const EnemyRow& row : wave.Enemies) {
    enemies.push_back({{"_enemyConfig", "configs/enemies/" + row.Name},
                       {"_enemyLevel", row.Level},
                       {"_positionX", row.X},
                       {"_isBoss", row.IsBoss}});
  }
  for (const TrapRow& row : wave.Traps) {
    traps.push_back({{"_trapConfig", "configs/traps/" + row.Name}, {"_level", row.Level}, {"_positionX", row.X}});
  }
  return {{"_waveConfigData",
           {{"_reward", wave.Reward}, {"_enemyWaveConfigsData", enemies}, {"_trapWaveConfigData", traps}}}};
}

GameOptions OptionsOf(const RunFixture& fixture) {
  Json levels = Json::array();
  for (const WaveRow& wave : fixture.Waves) levels.push_back(LevelOf(wave));

  GameOptions options = fixture.Game;
  // Puts a default beneath what the test has patched itself: the test's keys are merged over it,
  // objects key by key and lists as a whole. If a test sets only `_critChance` of the hero to 1,
  // the multiplier of 1.5 stays.
  const auto patchUnder = [&options](const std::string& asset, Json patch) {
    if (options.Patches.contains(asset)) patch.update(Json::parse(options.Patches[asset]), true);
    options.Patches[asset] = patch.dump();
  };
  patchUnder("configs/locations/fixture", {{"extends", "configs/locations/meadow"},
                                           {"_terrainConfig", {{"_terrainViewTemplate", "terrains/base"}}},
                                           {"_levelConfigsData", levels}});
  patchUnder("configs/game_loop_config", {{"_locationConfigs", Json::array({"configs/locations/fixture"})}});
  patchUnder("configs/players/hero_1", {{"_critChance", 0}, {"_critDamageMultiplier", 1.5}});
  return options;
}

Vec2 MiddleOf(const Core::Enemies::EnemyView& enemy, CharacterBoneType type) {
  for (const auto& bone : enemy.EnemyPhysicView->Bones) {
    if (bone->BoneType == type) return bone->Collider->Bounds().Center();
  }
  // A body with no bone of that kind gives its own position, so the place is then the same as the
  // feet.
  return enemy.Body().Position();
}

}  // namespace

BattleGame::BattleGame(const RunFixture& fixture) : TestGame(OptionsOf(fixture)) {
  // All of this has to be in the run's data before `StartGame`.
  auto& run = Data<Core::Storage::GameLoopStorageData>();
  for (const std::string& name : fixture.Buffs) {
    run.BoughtBuffs.push_back(Engine::LoadConfig<Core::Buffs::BuffConfig>("configs/buffs/" + name).BuffTypeData);
  }
  // The order matters: `Health` fills the bar first, and `MaxHealth` may then widen it. Health 50
  // alone gives 50 of 50; with a maximum of 80 it gives 50 of 80.
  if (fixture.Health > 0) run.PlayerMaxHealth = run.PlayerHealth = fixture.Health;
  if (fixture.MaxHealth > 0) run.PlayerMaxHealth = fixture.MaxHealth;
  if (fixture.Damage > 0) run.PlayerDamage = fixture.Damage;

  Services().GameLoop.StartGame(0, 0, 0);
  // False means that some other screen came up in place of the battle; a turn that never comes
  // throws inside `WaitForTurn`.
  if (fixture.WaitsForTurn && !WaitForTurn()) throw std::runtime_error("the run did not start");
}

bool BattleGame::IsInRun() const { return HasServices() && Services().Player.PlayerData() != nullptr; }

bool BattleGame::CanShoot() const { return IsInRun() && Services().Shooting.CanShoot(); }

const Core::Characters::CharacterData& BattleGame::Hero() const {
  if (!IsInRun()) throw std::runtime_error("there is no hero outside a run");
  return *Services().Player.PlayerData();
}

Vec2 BattleGame::ArrowPoint() const {
  if (!IsInRun()) throw std::runtime_error("there is no bow outside a run");
  return Services().PlayerSpawner.PlayerView()->ArrowPoint->Position();
}

std::vector<EnemyState> BattleGame::Enemies() const {
  std::vector<EnemyState> enemies;
  for (const auto& [view, data] : Services().Enemies.EnemiesData()) {
    enemies.push_back({std::string(Engine::EnumName(view->EnemyType)), data->Health, view->Body().Position(),
                       MiddleOf(*view, CharacterBoneType::Head), MiddleOf(*view, CharacterBoneType::Torso),
                       MiddleOf(*view, CharacterBoneType::Leg)});
  }
  return enemies;
}

std::vector<TrapState> BattleGame::Traps() const {
  std::vector<TrapState> traps;
  for (const auto& trap : Services().Traps.Traps()) {
    // A set whose parts have all gone is no longer there to see or shoot.
    if (trap && trap->IsLive() && !Core::Traps::PartsOf(*trap).empty())
      traps.push_back({std::string(Engine::EnumName(trap->TrapType)), trap->Owner().Position()});
  }
  return traps;
}

std::vector<std::string> BattleGame::Buffs() const {
  std::vector<std::string> kinds;
  for (const auto* buff : Services().Buffs.BoughtBuffs())
    kinds.emplace_back(Engine::EnumName(buff->BuffTypeData.BuffType));
  return kinds;
}

std::vector<Engine::Ref<Core::Shooting::ArrowView>> BattleGame::Arrows() const {
  std::vector<Engine::Ref<Core::Shooting::ArrowView>> arrows;
  for (auto* arrow : Engine::Scenes::FindAll<Core::Shooting::ArrowView>()) {
    if (arrow->Fling) arrows.emplace_back(arrow);
  }
  return arrows;
}

std::vector<Vec2> BattleGame::Dots() const {
  std::vector<Vec2> dots;
  // With no preview the list is empty, and `TryDraw` takes that as a bow that is not drawn.
  if (const auto* path = Services().Shooting.Trajectory(); path && path->IsActive()) {
    for (const auto& step : path->TrajectorySteps) dots.push_back(step->Transform->Position());
  }
  return dots;
}

Engine::Rect BattleGame::View() const {
  const Engine::Camera* camera = Services().MainCamera.Camera();
  if (!camera) throw std::runtime_error("the game has no camera");
  // Holds for this frame only, since the lens widens as the bow is drawn.
  return {camera->ScreenToWorld({0, 0}), camera->ScreenToWorld(Engine::Screen::Size())};
}

// Solves flight under gravity alone, from where the arrow point is now. The tangent of the angle
// is (v² ± √(v⁴ − g(gx² + 2yv²))) / gx. With v = 20, g = 10 and a target 20 away on the level, the
// root is about 346, so the rise is 54 or 746 over 200: 15 degrees for the low arc, 75 for the
// high one.
std::optional<Aim> BattleGame::SolveAim(Vec2 target, Arc arc, float power) const {
  const Vec2 way = target - ArrowPoint();
  const float gravity = -Engine::Physics::Gravity().y;
  const float speed = power * Services().Config.ShootingConfig->MaxShootPower;
  const float square = speed * speed;
  const float discriminant = square * square - gravity * (gravity * way.x * way.x + 2 * way.y * square);
  // No angle reaches the target at this speed.
  if (discriminant < 0) return std::nullopt;
  const float rise = square + std::sqrt(discriminant) * (arc == Arc::High ? 1.0f : -1.0f);
  // The two parts go in as a vector and are not divided, so a target straight above gives no
  // division by zero, and one behind gives an angle past 90.
  return Aim{Engine::AngleOf({gravity * way.x, rise}), power};
}

void BattleGame::Draw(Aim aim) {
  // Asked first, so that a draw that fails below can be put down to something over the field.
  if (!CanShoot()) throw std::runtime_error("it is not the player's turn");
  if (!TryDraw(aim)) throw std::runtime_error("something covers the field");
}

bool BattleGame::TryDraw(Aim aim) {
  const Vec2 middle = Engine::Screen::Size() / 2.0f, finger = FingerFor(aim);
  const float threshold = Services().Config.ShootingConfig->TutorMinAimingDelta + 10;
  Down(middle);
  // A weak aim may lie too near the middle to begin a draw, so the finger first goes at least as
  // far as the threshold, in the same direction. With a threshold of 40, an aim 12 pixels out is
  // pulled to 40 and then brought back to 12.
  Move(middle + Engine::Normalized(finger - middle) * std::max(glm::distance(finger, middle), threshold));
  constexpr int FramesForTheLensToSettle = 8;
  // Each move is a frame. The same point means a different pull until the lens stops widening, so
  // the finger rests there.
  for (int frame = 0; frame < FramesForTheLensToSettle; ++frame) Move(finger);
  if (!Dots().empty()) return true;
  Up();
  return false;
}

Vec2 BattleGame::FingerFor(Aim aim) const {
  const auto& bow = *Services().Config.ShootingConfig;
  const auto& camera = *Services().Config.GameCameraConfig;

  // The pull is measured in the world, through a lens that widens with it. Only the middle of the screen keeps its
  // place meanwhile, so the drag starts there.
  const Vec2 middle = Engine::Screen::Size() / 2.0f;
  const Vec2 back = -Engine::DirectionOf(aim.Angle);
  // Never quite zero: `TryDraw` needs a direction from the middle to the finger.
  const float power = std::clamp(aim.Power, 0.001f, 1.0f);
  const float pull = power * bow.MaxShootPower / Core::Shooting::PowerPerUnitOfPull;
  // Half the screen's height shows as many world units as the lens is wide at this power. With 480
  // pixels to 15 units, a pull of 4 units is 128 pixels. Full power gets 5 more, to overshoot a
  // little and not fall short.
  const float pixels =
      pull * middle.y / (camera.OrthoSize + camera.DeltaOrthoSize * power) + (power == 1 ? 5.0f : 0.0f);
  return middle + back * pixels;
}

// Counts on a drag that began in the middle of the screen, as `Draw` leaves it. The aim may differ
// from the one drawn.
void BattleGame::Release(Aim aim) { UpAt(FingerFor(aim)); }

void BattleGame::Shoot(Aim aim) {
  Draw(aim);
  Up();
}

void BattleGame::ShootAt(Vec2 target, Arc arc, float power) {
  const std::optional<Aim> aim = SolveAim(target, arc, power);
  if (!aim) throw std::runtime_error("the target is out of reach");
  Shoot(*aim);
}

bool BattleGame::WaitForTurn(float timeout) {
  // No screen, or the loading one, means that the battle may still be coming, so the wait goes on.
  const auto isElsewhere = [this] {
    const std::string screen = TopScreen();
    return screen != "GameScreen" && screen != "LoadingScreen" && !screen.empty();
  };
  if (!WaitUntil([&] { return isElsewhere() || CanShoot(); }, timeout)) throw std::runtime_error("the turn never came");
  return !isElsewhere();
}

void BattleGame::FightWave() {
  constexpr int MaxTurns = 200;
  for (int turn = 0; WaitForTurn(); ++turn) {
    if (turn == MaxTurns) throw std::runtime_error("the wave does not end");
    const std::vector<EnemyState> enemies = Enemies();
    // The smallest x counts as the nearest. The shot is the low arc at full power, and throws if
    // the head is out of reach.
    ShootAt(std::ranges::min(enemies, {}, [](const EnemyState& enemy) { return enemy.Feet.x; }).Head);
  }
}

}  // namespace Testing
