/*
 * Carries out one enemy's attack, by a blow or by a shot. Both play an animation and act at its
 * attack event: a blow casts a ray to the left and hits the hero at once, while a shot launches an
 * arrow with a velocity chosen beforehand. The shooter's task then waits for _isTurnEnded, which
 * WatchArrow raises from the frame update once the arrow has come to rest or a miss has been
 * shown. ArrowHit settles the arrow and plays the sounds, but does not end the wait.
 */
#include <optional>

#include "common/utils/extensions.h"
#include "core/enemies/enemy_arrow_view.h"
#include "core/enemies/enemy_system.h"
#include "core/enemies/enemy_view.h"
#include "core/players/player_view.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/haptics.h"

namespace Core::Enemies {
namespace {

using Characters::CharacterAnimationType;
using Engine::Task;
using Engine::Vec2;
using Meta::Sounds::SoundKey;

/// Beyond this distance, a shot is lobbed higher in proportion.
constexpr float LobDistance = 20;
// The turn may thus resume up to this long after the shot is over.
constexpr float PollInterval = 0.1f;  // seconds

/// The lower of the two angles, in radians, at which a launch at `shotForce` reaches the target, if it can.
std::optional<float> CalculateLaunchAngle(Vec2 origin, Vec2 target, float shotForce) {
  const float gravity = std::abs(Engine::Physics::Gravity().y);
  const float distance = glm::distance(origin, target);
  const float rise = target.y - origin.y;
  const float speedSquared = shotForce * shotForce;
  // Falls below zero when the launch is too weak for the distance. With gravity 10, force 20 and a
  // level target 30 away it is 160000 - 90000 = 70000, and the angle comes to about 0.42; at 50
  // away it is 160000 - 250000, and there is no angle.
  const float discriminant =
      speedSquared * speedSquared - gravity * (gravity * distance * distance + 2 * rise * speedSquared);
  if (discriminant < 0) return std::nullopt;
  // Taking the root away gives the flatter of the two arcs; adding it would give the steeper.
  return std::atan2(speedSquared - std::sqrt(discriminant), gravity * distance);
}

/// A blow is level, so what it finds of a hero on his tower is the tower.
Players::PlayerView* FindHeroToTheLeft(Vec2 origin, float reach) {
  for (const Engine::Physics::RayHit& hit : Engine::Physics::Raycast(origin, {-1, 0}, reach)) {
    const Engine::Rigidbody* body = hit.Collider->AttachedBody();
    // Whatever else the ray reports is passed over, so another enemy standing in between does not
    // shield the hero.
    if (auto* hero = body ? body->Owner().Get<Players::PlayerView>() : nullptr) return hero;
  }
  return nullptr;
}

}  // namespace

// Not a coroutine itself: it hands on the task of the chosen attack. An enemy without an attack
// type is logged and gets an empty task.
Task EnemySystem::EnemyAttackAsync(Enemy enemy) {
  switch (enemy.View->EnemyAttackType) {
    case EnemyAttackType::RangeBow:
    case EnemyAttackType::RangeThrow: return RangeEnemyAttackAsync(enemy);
    case EnemyAttackType::Melee: return MeleeEnemyAttackAsync(enemy);
    case EnemyAttackType::None: break;
  }
  Engine::Log::Error("У противника не выбран тип атаки {}", enemy.View->Owner().Name());
  return {};
}

/// `onEvent` hears the animation's events up to and including the attack. A flinch or a death cuts the animation short.
Task EnemySystem::PlayAttackAsync(Enemy enemy, CharacterAnimationType type, AnimationEventHandler onEvent) {
  const auto* animation = _charactersConfig.GetCharacterAnimationConfigData(type);
  // With no animation there is no attack event either, so nothing is struck or shot.
  if (!animation) co_return;

  const Engine::Ref<Engine::SkeletonAnimation> skeleton = enemy.View->SkeletonAnimation;
  skeleton->OnEvent.Add(this, [this, skeleton, onEvent](const std::string& name) {
    if (name == _charactersConfig.AttackAnimationKey) skeleton->OnEvent.RemoveAll(this);
    onEvent(name);
  });
  co_await Common::SkeletonExtensions::PlayAnimationAndWait(skeleton, animation->AnimationName, false);
  // An animation cut short before its attack event leaves the handler in place, and it would then
  // hear the next animation.
  skeleton->OnEvent.RemoveAll(this);
  // A killed enemy is playing its death by now, which Idle would replace.
  if (IsAlive(enemy)) Play(enemy, CharacterAnimationType::Idle);
}

Task EnemySystem::MeleeEnemyAttackAsync(Enemy enemy) {
  // The enemy is captured by value, as the handler outlives this call. The sound answers any event
  // that is heard, the blow just the attack event.
  return PlayAttackAsync(enemy, CharacterAnimationType::AttackMelee, [this, enemy](const std::string& event) {
    _soundsSystem.PlaySound(SoundKey::MeleeHit);
    if (event == _charactersConfig.AttackAnimationKey) Strike(enemy);
  });
}

void EnemySystem::Strike(const Enemy& enemy) const {
  const Characters::CharacterData& data = *enemy.Data;
  Players::PlayerView* hero = FindHeroToTheLeft(enemy.View->ArrowPoint->Position(), data.AttackDistance);
  // The hero is looked for at the moment of the blow, so one out of reach by then is simply
  // missed.
  if (!hero) return;

  // May be null, in which case the hit is placed at the hero's root instead.
  Characters::CharacterBoneView* torso = hero->GetBoneByType(Characters::CharacterBoneType::Torso);
  hero->TakeHit({
      .Damage = Characters::RollHit(data.Damage, data.CritChance, data.CritDamageMultiplier).Damage,
      .Bone = torso,
      .HitPosition = (torso ? torso->Owner() : *hero->PlayerRoot).Position(),
      .HitEulerAngle = hero->PlayerRoot->Right(),
  });
}

Task EnemySystem::RangeEnemyAttackAsync(Enemy enemy) {
  const Vec2 origin = enemy.View->Body().Position();
  const std::optional<float> angle = CalculateLaunchAngle(origin, _playerPosition, _enemiesConfig.ShootPower);
  // Checked before anything is started, so an enemy that cannot reach the target passes its attack
  // without aiming or waiting for an arrow.
  if (!angle) {
    Engine::Log::Error("Противнику {} не удаётся выстрелить с текущего расстояния с текущей силой выстрела",
                       enemy.View->Owner().Name());
    co_return;
  }

  _soundsSystem.PlaySound(SoundKey::Aiming);
  const Vec2 direction = _playerPosition - origin;
  const Vec2 shootVelocity = ChooseShootVelocity(*enemy.Data, direction, *angle);
  // Runs beside the animation and keeps the aim on course while the arms move. The scope owns it,
  // so it ends with the turn if Clear comes first.
  const Task aiming = _turn.Own(EnemyAiming(enemy.View, shootVelocity));
  enemy.View->AimingFollowerBone->OverrideWeight = 1;

  const auto animation = enemy.View->EnemyAttackType == EnemyAttackType::RangeBow
                             ? CharacterAnimationType::AttackArcher
                             : CharacterAnimationType::AttackThrowing;
  const Task attack =
      PlayAttackAsync(enemy, animation, [this, enemy, direction, shootVelocity](const std::string& event) {
        if (event == _charactersConfig.AttackAnimationKey) ReleaseArrow(enemy, direction, shootVelocity);
      });
  co_await attack;
  // The aiming loop would otherwise go on for as long as the view exists. If the animation was cut
  // before the release, no arrow has lowered _isTurnEnded, and the wait below ends as soon as the
  // flag from the last shot allows.
  aiming.Cancel();
  enemy.View->AimingFollowerBone->OverrideWeight = 0;

  while (!_isTurnEnded) co_await Engine::Delay(PollInterval);
}

/// Decides whether this shot is to miss, and bends the launch `angle` to suit.
Vec2 EnemySystem::ChooseShootVelocity(Characters::CharacterData& data, Vec2 direction, float angle) {
  const EnemiesConfig& config = _enemiesConfig;
  // The run of misses is capped: with MaxMissInRow at 2, two misses bring the count to 2, the next
  // shot cannot be a deliberate miss, and the count returns to 0.
  _needMiss = Engine::Random::Value() <= data.MissChance && data.MissInRow < config.MaxMissInRow;
  data.MissInRow = _needMiss ? data.MissInRow + 1 : 0;

  float height = config.ShootHeightCoef + direction.y * data.ExtraShootHeightCoefByY +
                 Engine::Random::Range(-config.DeltaShootHeighCoef, config.DeltaShootHeighCoef);
  // A miss goes over or under the target with equal chance.
  if (_needMiss) height += Engine::Random::Value() < 0.5f ? config.MissShootHeightCoef : -config.MissShootHeightCoef;
  // A target 40 away doubles the height, and one 10 away leaves it as it is.
  height *= std::max(1.0f, glm::length(direction) / LobDistance);

  const float side = Engine::Normalized({direction.x, 0}).x;
  // The height bends the rise alone and leaves the horizontal speed as the angle gave it. With a
  // power of 20, an angle of 0.4 and a height of 1.5, a shot to the left is about (-18.4, 11.3).
  return config.ShootPower * Vec2(side * std::cos(angle), std::sin(height * angle));
}

Task EnemySystem::EnemyAiming(Engine::Ref<EnemyView> view, Vec2 shootVelocity) const {
  const Vec2 offset =
      Engine::Normalized(shootVelocity) * std::min(glm::length(shootVelocity), _enemiesConfig.AimingTargetMaxDistance);
  while (view) {
    // Set anew each frame, because the animation moves the arrow point.
    view->AimingFollowerBone->Owner().SetPosition(view->ArrowPoint->Position() + offset);
    co_await Engine::NextFrame();
  }
}

void EnemySystem::ReleaseArrow(const Enemy& enemy, Vec2 direction, Vec2 shootVelocity) {
  _soundsSystem.PlaySound(SoundKey::Shoot);

  Engine::Object& arrowPoint = *enemy.View->ArrowPoint;
  // Not null here, as SpawnEnemies admits no enemy without a config.
  const EnemyConfig& config = *_enemiesConfig.GetEnemyConfig(enemy.View->EnemyType);
  const auto arrow = config.EnemyArrowViewTemplate.Instantiate(&arrowPoint, arrowPoint.Position());
  arrow->SetTrail(_effectsConfig);
  arrow->SetDamage(enemy.Data->Damage);
  arrow->SetCrit(enemy.Data->CritChance, enemy.Data->CritDamageMultiplier);
  arrow->Owner().SetRight(direction);
  arrow->Shoot(shootVelocity);
  OnEnemyShoot.Raise(*arrow);

  _enemyArrow = arrow;
  // From here WatchArrow counts. Its timers are at zero, since StopWatchingArrow cleared them
  // after the last shot.
  _isTurnEnded = false;
  arrow->OnHit.Add(this, &EnemySystem::ArrowHit);
}

void EnemySystem::ArrowHit(Shooting::ProjectileView& arrow, Engine::Object& hitted) {
  // The first hit is the one that counts; later contacts of the same arrow are not heard.
  arrow.OnHit.Remove(this, &EnemySystem::ArrowHit);
  arrow.Settle(_shootingConfig);

  if (arrow.IsInGround()) {
    _soundsSystem.PlaySound(SoundKey::ArrowHitGround);
    Engine::Haptics::Play(Engine::Haptics::Kind::MediumImpact);
  } else if (hitted.GetInParents<Players::PlayerView>()) {
    _soundsSystem.PlaySound(SoundKey::ArrowHitBody);
  }
}

/// The turn goes on when the arrow has lain still for a while, or when a miss has been watched for long enough.
void EnemySystem::WatchArrow(float deltaTime) {
  if (_isTurnEnded) return;

  const bool isFlying = _enemyArrow && _enemyArrow->Fling;
  // An arrow that has been destroyed counts as one at rest, so the turn cannot hang on it.
  if (!isFlying) _afterArrowHitTimer += deltaTime;
  const bool isMissing = _enemyArrow && _needMiss;
  if (isMissing) _afterShootTimer += deltaTime;

  // With 1 second for AfterArrowHitTime and 3 for MissCameraFollowDuration, a miss that lands
  // after 1 second ends the wait at 2, and one still in the air ends it at 3.
  if ((!isFlying && _afterArrowHitTimer >= _enemiesConfig.AfterArrowHitTime) ||
      (isMissing && _afterShootTimer >= _enemiesConfig.MissCameraFollowDuration)) {
    StopWatchingArrow();
  }
}

// Also called by Clear, so that a new run starts with no shot to watch.
void EnemySystem::StopWatchingArrow() {
  _afterArrowHitTimer = 0;
  _afterShootTimer = 0;
  _isTurnEnded = true;
  _enemyArrow = nullptr;
}

}  // namespace Core::Enemies
