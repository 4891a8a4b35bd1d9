#include "autoplay/person.h"

#include <algorithm>
#include <array>

#include "autoplay/field.h"
#include "core/enemies/enemy_view.h"
#include "core/traps/base_trap_view.h"
#include "engine/physics/physics.h"

namespace Autoplay {
namespace {

/// Below this share of his health he looks for a heal first.
constexpr float LowHealth = 0.5f;
/// A trap is worth its turn when it would catch this many enemies.
constexpr int SeveralFoes = 2;
/// The steps in which he follows the arc by eye, in seconds of flight.
constexpr float GlanceAlongTheArc = 0.02f;
/// He lobs at about this angle, drawing as far as the dots show it takes.
constexpr float LobAngle = 60;

using Core::Buffs::BuffConfig;
using Core::Buffs::BuffRarityType;
using Engine::Rect;
using Engine::Vec2;
using Testing::Aim;
using Testing::Arc;

/// Something he could shoot at, with the boxes that an arrow meets it by.
struct Target {
  const Engine::Object* Object = nullptr;
  Vec2 Mark{0};
  std::vector<Rect> Boxes;
  int Foes = 0;      // that a trap would catch
  float Danger = 0;  // how hard they strike over how long they take to
  float Nearness = 0;
};

std::vector<Target> EnemiesOf(const Testing::BattleGame& game) {
  std::vector<Target> enemies;
  for (const auto& [view, data] : game.Services().Enemies.EnemiesData()) {
    Target& enemy = enemies.emplace_back(Target{.Object = &view->Owner()});
    const Vec2 feet = view->Body().Position();
    const float blow = std::max(1.0f, static_cast<float>(game.Hero().DamageTaken(data->Damage)));
    enemy.Danger = blow / (1 + TurnsBeforeStriking(feet, *data));
    enemy.Nearness = -feet.x;
    enemy.Mark = feet;  // should it have no head
    for (const auto& bone : view->EnemyPhysicView->Bones) {
      enemy.Boxes.push_back(bone->Collider->Bounds());
      if (bone->BoneType == Core::Characters::CharacterBoneType::Head) enemy.Mark = enemy.Boxes.back().Center();
    }
  }
  return enemies;
}

std::vector<Target> TrapsOf(const Testing::BattleGame& game, const std::vector<Target>& enemies) {
  std::vector<Target> traps;
  for (const auto& view : game.Services().Traps.Traps()) {
    std::vector<Rect> boxes = TriggersOf(view);
    if (boxes.empty()) continue;
    Target& trap = traps.emplace_back(Target{.Object = &view->Owner(), .Mark = boxes.front().Center()});
    trap.Boxes = std::move(boxes);
    if (view->TrapType == Core::Traps::TrapType::Trap_Coin_Chest || view->Damage() <= 0) continue;
    const float foot = view->Owner().Position().x;
    const auto [from, to] = ReachOf(*game.Services().Config.TrapsConfig->GetTrapConfig(view->TrapType));
    for (const Target& enemy : enemies) {
      const float feet = -enemy.Nearness;
      if (feet > foot + from && feet < foot + to) {
        ++trap.Foes;
        trap.Danger += enemy.Danger;
      }
    }
  }
  return traps;
}

/// The high arc at about `LobAngle`, or at full draw when that is not enough.
Aim Lob(const Testing::BattleGame& game, Vec2 mark) {
  const Vec2 way = mark - game.ArrowPoint();
  const float gravity = -Engine::Physics::Gravity().y, slope = std::tan(Engine::ToRadians(LobAngle));
  const float cosine = std::cos(Engine::ToRadians(LobAngle)), rise = way.x * slope - way.y;
  if (way.x > 0 && rise > 0) {
    const float speed = way.x / cosine * std::sqrt(gravity / (2 * rise));
    const float power = speed / game.Services().Config.ShootingConfig->MaxShootPower;
    if (power <= 1) return {LobAngle, power};
  }
  return game.SolveAim(mark, Arc::High, 1).value_or(Aim{45, 1});
}

/// A trap that would hurt several comes first; else the enemy who will hurt him most soonest.
const Target* Choose(const std::vector<Target>& enemies, const std::vector<Target>& traps) {
  const auto byHurt = [](const Target& target) { return std::tuple(target.Foes, target.Danger, target.Nearness); };
  const auto trap = std::ranges::max_element(traps, {}, byHurt);
  if (trap != traps.end() && trap->Foes >= SeveralFoes) return &*trap;
  const auto enemy = std::ranges::max_element(enemies, {}, byHurt);
  return enemy == enemies.end() ? nullptr : &*enemy;
}

/// Whether the arc of that aim reaches the mark before it meets the ground or a trap. An enemy in the way is no wall,
/// since the arrow does as well in him.
bool IsWayClear(const Testing::BattleGame& game, Aim aim, const Target& target, const std::vector<Target>& traps) {
  const Vec2 bow = game.ArrowPoint();
  const Vec2 velocity =
      Engine::DirectionOf(aim.Angle) * aim.Power * game.Services().Config.ShootingConfig->MaxShootPower;
  if (velocity.x <= 0) return false;
  const float gravity = -Engine::Physics::Gravity().y;
  const float arrival = (target.Mark.x - bow.x) / velocity.x;
  for (const Target& other : traps) {
    if (other.Object == target.Object) continue;
    for (const Rect& box : other.Boxes) {
      if (const auto time = TimeOfEntry(bow, velocity, gravity, box); time && *time < arrival) return false;
    }
  }
  for (float time = 0; time < arrival; time += GlanceAlongTheArc) {
    const Vec2 from = PlaceAt(bow, velocity, gravity, time);
    const Vec2 way = PlaceAt(bow, velocity, gravity, std::min(arrival, time + GlanceAlongTheArc)) - from;
    const float length = glm::length(way);
    if (length > 0 && !Engine::Physics::Raycast(from, way / length, length, "Ground").empty()) return false;
  }
  return true;
}

int RarityRank(BuffRarityType rarity) {
  constexpr std::array Order{BuffRarityType::Common, BuffRarityType::Rare, BuffRarityType::Epic,
                             BuffRarityType::Legendary};
  return static_cast<int>(std::ranges::find(Order, rarity) - Order.begin());
}

}  // namespace

Aim Person::NextShot(const Testing::BattleGame& game, bool) {
  const std::vector<Target> enemies = EnemiesOf(game);
  const std::vector<Target> traps = TrapsOf(game, enemies);
  const Target* chosen = Choose(enemies, traps);
  if (!chosen) return {45, 1};  // nothing left to aim at: the wave is as good as over
  const Target target = *chosen;

  Shot shot{.Target = target.Object, .Mark = target.Mark};
  const std::optional<Aim> flat = game.SolveAim(target.Mark, Arc::Low, 1);
  if (flat && IsWayClear(game, *flat, target, traps)) {
    shot.Meant = *flat;
  } else {
    shot.IsLob = true;
    shot.Meant = Lob(game, target.Mark);
  }
  if (_last && _last->Target.Get() == target.Object && _last->IsLob == shot.IsLob) {
    shot.Degrees = _last->Degrees / 2;
    shot.PowerShare = _last->PowerShare / 2;
  } else {
    std::tie(shot.Degrees, shot.PowerShare) = _hand.Slip(_hand.ErrorAt(game, target.Mark));
  }
  _last = shot;
  return Hand::Slipped(shot.Meant, shot.Degrees, shot.PowerShare);
}

std::optional<std::size_t> CardThatReadsBest(const std::vector<const BuffConfig*>& affordable, float healthShare) {
  const auto isHeal = [](const BuffConfig* card) { return card->BuffTypeData.BuffType == Core::Buffs::BuffType::Heal; };
  std::optional<std::size_t> best;
  const auto readsBetter = [&](std::size_t index) {
    const auto look = [&](const BuffConfig* card) {
      return std::tuple(healthShare < LowHealth && isHeal(card), RarityRank(card->BuffRarityType), card->IsFree,
                        card->Cost);
    };
    return !best || look(affordable[index]) > look(affordable[*best]);
  };
  for (std::size_t index = 0; index < affordable.size(); ++index) {
    const BuffConfig& card = *affordable[index];
    if (isHeal(&card) && healthShare >= LowHealth) continue;
    if (card.Description.find("headshot always") != std::string::npos) continue;
    if (readsBetter(index)) best = index;
  }
  return best;
}

bool IsPlainlyStronger(const Core::Players::PlayerLevelConfigData& other,
                       const Core::Players::PlayerLevelConfigData& kept) {
  return other.Damage > kept.Damage && other.Health > kept.Health;
}

}  // namespace Autoplay
