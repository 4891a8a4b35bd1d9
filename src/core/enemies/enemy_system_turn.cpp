/*
 * Plays the enemies' turn, one enemy at a time. Each waits to land, suffers its statuses, walks
 * toward the hero and, if that brings him within reach, attacks; a melee enemy then steps back.
 * The walk is a tween on a kinematic body, so physics is switched off when it starts and on again
 * when it ends. Since an enemy can die at any wait, life is checked again after each one before
 * the next step.
 */
#include <utility>

#include "core/enemies/enemy_system.h"
#include "core/enemies/enemy_view.h"
#include "core/terrains/ground_utils.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Core::Enemies {
namespace {

using Characters::CharacterAnimationType;
using Effects::EffectType;
using Engine::Task;
using Meta::Sounds::SoundKey;
using Terrains::GroundUtils::ClampToGround;

// An enemy that never comes to rest holds up the turn no longer than this.
constexpr float MaxLandingTime = 6;  // seconds

/// Turns the enemy to the left, toward the hero, or to the right. Its skeleton alone is drawn facing a way.
void Face(const EnemyView& view, float direction) {
  Engine::Object& skeleton = view.SkeletonAnimation->Owner();
  const Engine::Vec2 scale = skeleton.LocalScale();
  // Starts from the absolute width, so facing the same way twice does not turn it back.
  skeleton.SetLocalScale({direction < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

// Measured as the shortest turn from zero, so a body that has rolled a full circle counts as
// upright.
bool IsUpright(const Engine::Object& body) { return std::abs(Engine::DeltaAngle(0, body.LocalRotation())) < 0.01f; }

/// Off the ground, or just leaving it.
bool IsThrown(const EnemyPhysicView& body) {
  constexpr float Clearance = 0.1f, TakeOffSpeed = 0.5f;
  // A pinned body does not fall, so waiting for it to land would be in vain.
  if (body.Rigidbody->IsKinematic()) return false;
  const float ground = Terrains::GroundUtils::GetPositionOnGround(body.Owner().Position()).y;
  return body.BaseCollider->Bounds().Min.y - ground > Clearance || body.Rigidbody->Velocity().y > TakeOffSpeed;
}

}  // namespace

Task EnemySystem::PlayTurnAsync() {
  // A copy, as deaths during the turn erase entries from _enemiesData. The dead stay in the queue
  // and are skipped.
  const std::vector<Enemy> queue = _enemiesData;
  for (const Enemy& enemy : queue) {
    if (_isPlayerDead) break;
    if (!IsAlive(enemy)) continue;

    OnEnemyGetTurn.Raise(*enemy.View->CameraTargetPoint);
    co_await Engine::Delay(_enemiesConfig.DelayBeforeEnemyMove);
    // Comes after the delay, during which the enemy may still have been thrown.
    co_await LandAsync(enemy);
    if (IsAlive(enemy)) co_await ActAsync(enemy);
    co_await Engine::Delay(_enemiesConfig.AfterEnemyTurnDelay);
  }
  // Catches those thrown after their own turn. The dead cost no wait, and this part is reached
  // even when the player's death breaks the loop.
  for (const Enemy& enemy : queue) co_await LandAsync(enemy);
  _characterStatusSystem.TryEndStatuses();
  OnAllEnemiesEndTurn.Raise();
}

/// A blast can throw an enemy for seconds. Its walk would snatch it out of the air, and the player's turn pin it there.
Task EnemySystem::LandAsync(Enemy enemy) {
  float waited = 0;
  while (waited < MaxLandingTime && IsAlive(enemy) && IsThrown(*enemy.View->EnemyPhysicView)) {
    co_await Engine::NextFrame();
    waited += Engine::Time::Delta();
  }
}

Task EnemySystem::ActAsync(Enemy enemy) {
  ApplyStatuses(enemy);
  // A burn may just have killed it.
  if (!IsAlive(enemy)) co_return;
  RefreshStatusesPanel(enemy);
  // A stunned enemy loses both its walk and its attack, though its statuses have already ticked.
  if (enemy.Data->Stun) co_return;

  co_await EnemyMoveToPlayerAsync(enemy);
  // The range was decided when the walk was planned, before the enemy moved.
  if (!IsAlive(enemy) || !enemy.Data->IsInAttackRange) co_return;

  co_await EnemyAttackAsync(enemy);
  if (!IsAlive(enemy) || enemy.View->EnemyAttackType != EnemyAttackType::Melee) co_return;

  const float stepBack =
      Engine::Random::Range(_enemiesConfig.MinAfterMeleeHitDistance, _enemiesConfig.MaxAfterMeleeHitDistance);
  // A positive distance leads to the right, away from the hero, while the enemy goes on facing
  // him.
  co_await EnemyMoveAsync(enemy, stepBack);
}

void EnemySystem::ApplyStatuses(const Enemy& enemy) {
  using namespace CharacterStatuses;
  const StatusList& statuses = _characterStatusSystem.GetStatuses(*enemy.Data);
  Engine::Object& body = enemy.View->Body();
  float freezePercent = 0;
  bool isStunned = false;

  // A burn that kills empties the list, so a status is not touched after its hit.
  for (std::size_t index = statuses.size(); index-- > 0 && IsAlive(enemy);) {
    ICharacterStatus& status = *statuses[index];
    // Read before the burn's hit, which may remove the status; the sound below still needs the
    // type.
    const CharacterStatusType type = status.StatusType();
    --status.Duration;

    if (const auto* burn = dynamic_cast<const BurnCharacterStatus*>(&status)) {
      EnemyTakeHit(*enemy.View, {.Damage = burn->BurnDamage}, Engine::Vec2(0));
      _effectsConfig.Spawn(EffectType::BurnProcess, body);
    } else if (const auto* freeze = dynamic_cast<const FreezeCharacterStatus*>(&status)) {
      // Freezes add up: two of 0.3 slow the enemy by 0.6. A sum above 1 is caught where the walk
      // is measured.
      freezePercent += freeze->FreezePercent;
      _effectsConfig.Spawn(EffectType::FreezeApply, body);
    } else if (type == CharacterStatusType::Stun) {
      isStunned = true;
      _effectsConfig.Spawn(EffectType::StunApply, body);
    }
    if (const auto* row = _characterStatusesConfig.GetCharacterStatusConfigData(type)) {
      _soundsSystem.PlaySound(row->TickSound());
    }
  }
  // Written afresh each turn, so a freeze or stun that has run out leaves nothing behind.
  enemy.Data->FreezePercent = freezePercent;
  enemy.Data->Stun = isStunned;
}

Task EnemySystem::EnemyMoveToPlayerAsync(Enemy enemy) {
  Characters::CharacterData& data = *enemy.Data;
  // A MoveDistance of 10 with a freeze of 0.6 leaves 4, and a freeze above 1 leaves 0 rather than
  // a walk backward.
  const float fullWalk = std::max(data.MoveDistance - data.MoveDistance * data.FreezePercent, 0.0f);
  const float toHero = enemy.View->Body().Position().x - _playerPosition.x;

  if (toHero <= 0) {
    // One thrown or pushed behind the hero never strikes from there: it comes round to his front this turn, and
    // strikes from there from its next turn like the rest.
    data.IsInAttackRange = false;
    // With the hero at 10, the enemy at 7 and a reach of 2, it walks 5 to the right and stops at
    // 12, or goes as far as its full walk allows.
    return EnemyMoveAsync(enemy, std::min(data.AttackDistance - toHero, fullWalk), true);
  }
  const float toReach = toHero - data.AttackDistance;
  // At 12 from the hero with a reach of 5, 7 are missing: a full walk of 10 covers them and moves
  // it by -7, while one of 4 moves it by -4 and gives no attack. At a distance of 3 it attacks
  // from where it stands.
  data.IsInAttackRange = toReach <= fullWalk;
  return EnemyMoveAsync(enemy, data.IsInAttackRange ? -std::max(toReach, 0.0f) : -fullWalk);
}

Task EnemySystem::EnemyMoveAsync(Enemy enemy, float deltaMove, bool facesWalk) {
  EnemyView& view = *enemy.View;
  Engine::Object& body = view.Body();

  const Engine::Sequence walk(view);
  // Standing up is put first in the sequence, so a fallen enemy does not slide along on its side.
  if (_enemiesConfig.IsFallActive && !IsUpright(body)) walk.Append(StandUp(body));
  walk.AppendCallback([this, enemy, facesWalk, deltaMove] {
    StartWalking(enemy);
    if (facesWalk) Face(*enemy.View, deltaMove);
  });
  // The time follows from the distance, so 6 units at a speed of 3 take 2 seconds; MoveSpeed must
  // be above 0. The tween moves x alone, and the ground follower sets the height.
  walk.Append(Engine::TweenPositionX(body, body.Position().x + deltaMove, std::abs(deltaMove) / enemy.Data->MoveSpeed)
                  .SetEase(Engine::Ease::Linear)
                  .OnUpdate(Terrains::GroundUtils::GroundFollower(body, 0)));
  _turn.Own(walk);
  OnEnemyStartMove.Raise(*view.CameraTargetPoint);

  while (walk.IsActive() && IsAlive(enemy)) co_await Engine::NextFrame();
  walk.Kill();  // an enemy that is killed on the way drops where it is
  StopWalkSound();
  if (!enemy.View) co_return;
  // Undone for the dead as well, or the death animation would run at the pace of the walk.
  view.SkeletonAnimation->TimeScale = 1;
  if (!IsAlive(enemy)) co_return;

  Play(enemy, CharacterAnimationType::Idle);
  Face(view, _playerPosition.x - body.Position().x);  // toward the hero, even when a walk ends short of his front
  // Gives the body back to physics after StartWalking took it away, and makes the bones solid
  // again.
  view.EnemyPhysicView->Rigidbody->SetKinematic(false);
  view.EnemyPhysicView->SetBonesTrigger(false);
  OnEnemyStopMove.Raise(*view.CameraTargetPoint);
}

Engine::Tween EnemySystem::StandUp(Engine::Object& body) const {
  const float clampStart = _enemiesConfig.StandUpClampToGroundStartTime;
  return Engine::TweenRotation(body, 0, _enemiesConfig.StandUpDuration)
      .OnUpdate([&body, clampStart, timer = 0.0f]() mutable {
        timer += Engine::Time::Delta();
        if (timer >= clampStart) ClampToGround(body, 0);
      });
}

void EnemySystem::StartWalking(const Enemy& enemy) {
  _soundsSystem.PlaySound(SoundKey::EnemyMovement);
  _isWalkSoundPlaying = true;

  Engine::Rigidbody& rigidbody = *enemy.View->EnemyPhysicView->Rigidbody;
  // Kinematic, so that gravity and collisions do not work against the tween that moves it.
  rigidbody.SetKinematic(true);
  rigidbody.SetConstraints({.FreezeX = true, .FreezeRotation = true});
  Play(enemy, CharacterAnimationType::Walk);
  enemy.View->SkeletonAnimation->TimeScale = enemy.Data->MoveAnimationSpeedCoef;
}

void EnemySystem::StopWalkSound() {
  // The flag is cleared as it is read, so a second call, as from Clear after a finished walk,
  // stops nothing.
  if (std::exchange(_isWalkSoundPlaying, false)) _soundsSystem.StopSound(SoundKey::EnemyMovement);
}

}  // namespace Core::Enemies
