/*
 * Works out what a shot would be worth without playing it. The constructor gathers foes and traps
 * from the game and turns their body parts and triggers into boxes that carry the index of their
 * owner. WorthOf clears the tally and sends each arrow through Loose, which finds the boxes on its
 * path and passes hits to Wound, Explode and Spring; the tally is then weighed by the danger of
 * each foe. The tally and the list of met boxes are scratch space written by const methods, so two
 * threads must not share one Field.
 */
#include "autoplay/field.h"

#include "core/enemies/enemy_view.h"
#include "core/traps/base_trap_view.h"
#include "core/traps/spiky_sphere_view.h"
#include "engine/physics/physics.h"

namespace Autoplay {
namespace {

using Core::Characters::CharacterBoneType;
using Core::Traps::TrapType;
using Engine::Rect;
using Engine::Vec2;

/// A wounded enemy strikes as hard as a whole one, so a part of a kill's worth comes only with the last blow.
constexpr float LastBlowShare = 0.3f;
/// No chest is opened while the enemies' next turn could take more than this share of the hero's health.
constexpr float AffordableBlow = 0.12f;
// Foes are tested by the point of their feet, so this widens a blast and the far end of a statue's
// reach.
constexpr float HalfAFoe = 0.5f;  // world units

}  // namespace

// `gravity` is a positive pull downwards: from the origin at (3, 12) with gravity 10, two seconds
// lead to (6, 4).
Vec2 PlaceAt(Vec2 from, Vec2 velocity, float gravity, float time) {
  return from + velocity * time - Vec2(0, gravity * time * time / 2);
}

// Compares the height of the path at the two sides of the box. An arrow below the box at the near
// side counts as a miss, and one that starts abreast of it has a near time of 0.
std::optional<float> TimeOfEntry(Vec2 from, Vec2 velocity, float gravity, const Rect& box) {
  if (velocity.x <= 0 || box.Max.x <= from.x) return std::nullopt;
  const float near = std::max(0.0f, box.Min.x - from.x) / velocity.x, far = (box.Max.x - from.x) / velocity.x;
  const float nearY = PlaceAt(from, velocity, gravity, near).y;
  if (nearY < box.Min.y) return std::nullopt;
  if (nearY <= box.Max.y) return near;
  const float farY = PlaceAt(from, velocity, gravity, far).y;
  if (farY > box.Max.y) return std::nullopt;
  // Treats the fall between the sides as a straight line: with the top at 4, a drop from 6 to 2
  // enters halfway. The divisor is above zero, as the near height is over the top and the far one
  // is not.
  return Engine::Lerp(near, far, (nearY - box.Max.y) / (nearY - farY));
}

namespace {

/// A cut rope still hangs there, but it has nothing left to drop.
bool IsSpent(const Core::Traps::BaseTrapView& view) {
  const auto* sphere = view.Owner().GetInChildren<Core::Traps::SpikySphereView>();
  return view.TrapType == TrapType::Trap_Roped_Spiky_Sphere && (!sphere || sphere->Owner().Layer() != "Traps");
}

void GatherTriggers(const Engine::Object& object, std::vector<Rect>& boxes) {
  const auto* collider = object.Get<Engine::Collider>();
  if (collider && collider->IsLive() && object.Layer() == "Traps") boxes.push_back(collider->Bounds());
  for (const auto& child : object.Children()) GatherTriggers(*child, boxes);
}

}  // namespace

std::vector<Rect> TriggersOf(const Core::Traps::BaseTrapView* view) {
  std::vector<Rect> boxes;
  if (view && !IsSpent(*view)) GatherTriggers(view->Owner(), boxes);
  return boxes;
}

// Offsets from the trap's foot along x; a boar at speed 6 for 2 seconds reaches from 0 to 12.
std::pair<float, float> ReachOf(const Core::Traps::TrapConfig& config) {
  using namespace Core::Traps;
  if (const auto* bomb = dynamic_cast<const ExplosiveTrapConfig*>(&config)) return {-bomb->Range, bomb->Range};
  if (const auto* boar = dynamic_cast<const CagedBoarTrapConfig*>(&config)) return {0, boar->Speed * boar->LiveTime};
  if (const auto* ball = dynamic_cast<const RopedSpikySphereTrapConfig*>(&config)) {
    return {-1, ball->Speed * ball->LiveTime + 1};
  }
  constexpr float StatueHeight = 4.5f;
  // For other types the start lies beyond the end, so the strict tests in Spring find nobody to
  // strike.
  return {HalfAFoe, config.TrapType == TrapType::Trap_Statue ? StatueHeight + HalfAFoe : 0};
}

float TurnsBeforeStriking(Vec2 feet, const Core::Characters::CharacterData& enemy) {
  // Uses feet.x as the distance to cover. From 10, with a reach of 2 and steps of 3, it takes 3
  // moves, which gives 2. A foe already in reach, or one move away, gives 0.
  return std::max(0.0f, std::ceil((feet.x - enemy.AttackDistance) / enemy.MoveDistance) - 1);
}

Field::Field(const Testing::BattleGame& game, bool wantsChests)
    : _hero(game.Hero()),
      _buffs(game.Services().Buffs.BoughtBuffs()),
      _bow(game.ArrowPoint()),
      _fullSpeed(game.Services().Config.ShootingConfig->MaxShootPower) {
  AddFoes(game, wantsChests);
  AddTraps(game);
}

void Field::AddFoes(const Testing::BattleGame& game, bool wantsChests) {
  float nextBlows = 0, greatestDanger = 0;
  for (const auto& [view, data] : game.Services().Enemies.EnemiesData()) {
    const Vec2 feet = view->Body().Position();
    // At least 1, so a foe whose blow is wholly absorbed still has some danger and is worth
    // shooting.
    const float blow = std::max(1.0f, static_cast<float>(_hero.DamageTaken(data->Damage)));
    const float turnsAway = TurnsBeforeStriking(feet, *data);
    // A blow of 10 counts 10 when it comes next turn and 5 when it is two turns further off.
    const float danger = blow / (1 + turnsAway / 2);
    if (turnsAway == 0) nextBlows += blow;
    greatestDanger = std::max(greatestDanger, danger);

    for (const auto& bone : view->EnemyPhysicView->Bones) {
      const Rect box = bone->Collider->Bounds();
      const bool isHead = bone->BoneType == CharacterBoneType::Head;
      // The foe is added after this loop, so the present size is the index it will get.
      _zones.push_back({.Box = box, .IsHead = isHead, .Index = _foes.size()});
      if (isHead) _marks.insert(_marks.end(), {box.Center(), box.At({0.5f, 0})});
    }
    _foes.push_back({feet, static_cast<float>(data->Health), static_cast<float>(data->Defense), danger});
  }
  // A chest is worth as much as the most dangerous foe, provided the next blows stay under the
  // limit: below 12 for a hero with 100 health.
  if (wantsChests && nextBlows < AffordableBlow * static_cast<float>(_hero.Health)) _chestWorth = greatestDanger;
}

void Field::AddTraps(const Testing::BattleGame& game) {
  for (const auto& view : game.Services().Traps.Traps()) {
    const std::vector<Rect> boxes = TriggersOf(view);
    if (boxes.empty()) continue;
    for (const Rect& box : boxes) {
      // Boxes of one trap share its index, so an arrow through several of them hits it once.
      _zones.push_back({.Box = box, .IsTrap = true, .Index = _traps.size()});
      _marks.push_back(box.Center());
    }
    const Vec2 foot = view->Owner().Position();
    const auto [from, to] = ReachOf(*game.Services().Config.TrapsConfig->GetTrapConfig(view->TrapType));
    _traps.push_back({view->TrapType, foot, static_cast<float>(view->Damage()), foot.x + from, foot.x + to});
  }
}

float Field::WorthOf(Testing::Aim aim) const {
  // Cleared for each aim, then shared by the whole volley, so wounds from its arrows add up and a
  // trap springs once.
  _tally.Wounds.assign(_foes.size(), 0);
  _tally.IsSprung.assign(_traps.size(), false);
  const Vec2 velocity = Engine::DirectionOf(aim.Angle) * aim.Power * _fullSpeed;
  for (int arrow = 0; arrow < _buffs.ArrowsPerVolley; ++arrow) {
    Loose(_bow - Vec2(0, _buffs.ArrowSpacing * static_cast<float>(arrow)), velocity);
  }

  float worth = 0;
  for (std::size_t index = 0; index < _foes.size(); ++index) {
    const float share = _tally.Wounds[index] / _foes[index].Health;
    // For a danger of 10, half the health is worth 3.5 and a kill 10; damage beyond the kill adds
    // nothing.
    worth += _foes[index].Danger * (share >= 1 ? 1 : share * (1 - LastBlowShare));
  }
  for (std::size_t index = 0; index < _traps.size(); ++index) {
    if (_tally.IsSprung[index] && _traps[index].Type == TrapType::Trap_Coin_Chest) worth += _chestWorth;
  }
  return worth;
}

void Field::Loose(Vec2 from, Vec2 velocity) const {
  const float gravity = -Engine::Physics::Gravity().y;
  _met.clear();
  for (const Zone& zone : _zones) {
    if (const auto time = TimeOfEntry(from, velocity, gravity, zone.Box)) _met.emplace_back(*time, &zone);
  }
  // Sorts by time of entry, because the arrow spends its hits in the order it meets things.
  std::ranges::sort(_met);

  int hitsLeft = 1 + _hero.HitThroughCount + _buffs.HitThrough;
  for (auto entry = _met.begin(); entry != _met.end() && hitsLeft > 0; ++entry) {
    const Zone& zone = *entry->second;
    const auto isSameTarget = [&zone](const auto& earlier) {
      return earlier.second->IsTrap == zone.IsTrap && earlier.second->Index == zone.Index;
    };
    // Only the first box entered counts for a target: a head met after the body brings no critical
    // hit and uses up no hit.
    if (std::any_of(_met.begin(), entry, isSameTarget)) continue;
    --hitsLeft;
    // An arrow bursts once, where it enters its first box.
    if (entry == _met.begin()) Explode(PlaceAt(from, velocity, gravity, entry->first));
    if (zone.IsTrap) {
      Spring(zone.Index);
    } else {
      const float factor = zone.IsHead ? _hero.CritDamageMultiplier + _buffs.CritDamage : 1;
      // The repeated volleys are taken to fly alike, so the wound is multiplied instead of traced
      // again.
      Wound(zone.Index, static_cast<float>(_hero.Damage) * factor, _buffs.VolleyCount);
    }
  }
}

void Field::Wound(std::size_t foe, float damage, int times) const {
  // Defense comes off each blow before the repeats: 10 against 3, twice, makes 14. A blow weaker
  // than the defense does nothing.
  _tally.Wounds[foe] += std::max(0.0f, damage - _foes[foe].Defense) * static_cast<float>(times);
}

void Field::Explode(Vec2 center) const {
  const float share = _buffs.ExplosionShare + (_hero.IsExplosiveHit ? 1.0f : 0.0f);
  if (share <= 0) return;
  // The wider of the two ranges holds, whereas the damage shares above add up.
  const float range = std::max(_buffs.ExplosionRange, _hero.IsExplosiveHit ? _hero.ExplosionRange : 0) + HalfAFoe;
  const auto isInBlast = [&](Vec2 foot) { return glm::distance(center, foot + Vec2(0, 1)) < range; };
  for (std::size_t foe = 0; foe < _foes.size(); ++foe) {
    if (isInBlast(_foes[foe].Feet)) Wound(foe, static_cast<float>(_hero.Damage) * share, _buffs.VolleyCount);
  }
  for (std::size_t trap = 0; trap < _traps.size(); ++trap) {
    if (isInBlast(_traps[trap].Foot)) Spring(trap);
  }
}

void Field::Spring(std::size_t index) const {
  if (_tally.IsSprung[index]) return;
  // Marked before the chain goes on, or two barrels within reach of each other would set each
  // other off without end.
  _tally.IsSprung[index] = true;
  const Trap& trap = _traps[index];
  const auto isStruck = [&trap](Vec2 foot) { return foot.x > trap.From && foot.x < trap.To; };
  for (std::size_t foe = 0; foe < _foes.size(); ++foe) {
    if (isStruck(_foes[foe].Feet)) Wound(foe, trap.Damage, 1);
  }
  // Traps of these two types set off others in their reach; the rest only wound.
  if (trap.Type != TrapType::Trap_Barrel_Explosive && trap.Type != TrapType::Trap_Explosive_Basket_Balloon) return;
  for (std::size_t other = 0; other < _traps.size(); ++other) {
    if (isStruck(_traps[other].Foot)) Spring(other);
  }
}

}  // namespace Autoplay
