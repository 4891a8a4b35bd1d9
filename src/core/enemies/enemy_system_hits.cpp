/*
 * Takes a hit on an enemy from the blow to its outcome. EnemyTakeHit works out the damage, heals
 * the player, pushes the body and lowers the health, then hands over to EnemyDeath or SurviveHit
 * and shows the number. Burns and lightning strikes come through the same method, the latter from
 * inside another hit, so an enemy may die before the outer hit has finished. The order matters:
 * the fall and the healing are judged by the health before the loss.
 */
#include "common/utils/saturate.h"
#include "common/utils/string_formatter.h"
#include "core/enemies/enemy_system.h"
#include "core/enemies/enemy_view.h"
#include "engine/core/random.h"
#include "engine/platform/haptics.h"

namespace Core::Enemies {
namespace {

using Characters::HitData;
using DamageTexts::DamageTextType;
using Effects::EffectType;
using Engine::Vec2;
using Meta::Sounds::SoundKey;

/// A share or a chance no greater than this counts as none.
constexpr float Negligible = 0.001f;
constexpr std::string_view CorpseLayer = "KilledEnemy";

/// Whether a loss of health passes one of the marks 1, 1 - step, 1 - 2 step and so on. All are shares of the maximum.
bool CrossesMark(float before, float after, float step) {
  // With a step of 0.3 the marks are 1, 0.7, 0.4 and 0.1. A fall from 0.8 to 0.65 passes 0.7,
  // while one from 0.65 to 0.45 passes none. Landing exactly on a mark counts, and leaving it
  // later does not count again. The step must be above 0, or the marks would never run out.
  for (int index = 0;; ++index) {
    const float mark = 1 - static_cast<float>(index) * step;
    if (mark <= 0) return false;
    if (before > mark && after <= mark) return true;
  }
}

}  // namespace

void EnemySystem::EnemyTakeHit(EnemyView& view, const HitData& hitData, Vec2 hitForceVector) {
  Engine::Rigidbody& rigidbody = *view.EnemyPhysicView->Rigidbody;
  // Undoes the pinning of the player's turn; a kinematic body would not answer the force applied
  // below.
  rigidbody.SetKinematic(false);

  const auto entry = std::ranges::find(_enemiesData, &view, [](const Enemy& live) { return live.View.Get(); });
  if (entry == _enemiesData.end()) {
    Engine::Log::Error("Противник получил урон, но в системе нет данных противника {0}", view.Owner().Name());
    return;
  }
  // A copy, because EnemyDeath erases the entry that this iterator points at.
  const Enemy enemy = *entry;
  Characters::CharacterData& data = *enemy.Data;

  _soundsSystem.PlaySound(SoundKey::TakeHit);
  Engine::Haptics::Play(Engine::Haptics::Kind::Success);

  const int damage = data.DamageTaken(hitData.Damage);
  if (hitData.VampirePercent > Negligible) {
    // Healing counts no more than the health that was left to take, so a blow of 50 on an enemy
    // with 20 heals by a share of 20, and by at least 1.
    _playerHealer.Heal(std::max(Common::ScaleInt(std::min(damage, data.Health), hitData.VampirePercent), 1));
  }
  // Comes before the force, so that the same push can already topple the body.
  SetCanFall(enemy, damage);
  rigidbody.AddForce(hitForceVector);

  data.Health -= damage;
  view.CharacterPanel->HealthPanel->SetHealth(data.Health);
  if (data.Health <= 0) {
    EnemyDeath(enemy);
  } else {
    SurviveHit(enemy, hitData, damage);
  }

  OnEnemyTakeHit.Raise(hitData.IsHeadshot());
  // A lightning strike inside SurviveHit has shown its own number by this time.
  ShowDamage(view, hitData, damage);
}

void EnemySystem::SetCanFall(const Enemy& enemy, int damage) const {
  const auto shareOf = [&](int health) {
    return static_cast<float>(health) / static_cast<float>(enemy.Data->MaxHealth);
  };
  const float before = shareOf(enemy.Data->Health);
  const float after = shareOf(enemy.Data->Health - damage);
  const bool mayFall =
      _enemiesConfig.IsFallActive && (after <= 0 || CrossesMark(before, after, _enemiesConfig.FallHealthPercent));
  // Replaces the whole set, so the frozen position of the player's turn goes too, and just the
  // rotation may stay locked.
  enemy.View->EnemyPhysicView->Rigidbody->SetConstraints({.FreezeRotation = !mayFall});
}

void EnemySystem::SurviveHit(const Enemy& enemy, const HitData& hitData, int damage) {
  EnemyView& view = *enemy.View;
  _charactersConfig.PlayFlinch(*view.SkeletonAnimation);

  _characterStatusSystem.AddStatus(*enemy.Data, hitData);
  // The panel is drawn from the status list, so the new status must be in it first.
  RefreshStatusesPanel(enemy);
  if (hitData.FreezeDuration >= 1) _effectsConfig.Spawn(EffectType::FreezeApply, view.Body());
  if (hitData.BurnDuration >= 1) _effectsConfig.Spawn(EffectType::BurnApply, view.Body());
  if (hitData.StunDuration >= 1) _effectsConfig.Spawn(EffectType::StunApply, view.Body());

  if (hitData.LightingStrikeChance > Negligible) {
    const int strikeDamage = std::max(1, Common::ScaleInt(damage, hitData.LightingStrikeDamagePercent));
    // The strike may kill. The view stays as a corpse, so the knockback below still has a body to
    // push.
    DoLightingStrike(view, hitData.LightingStrikeChance, strikeDamage);
  }
  if (hitData.KnockbackChance > Negligible) DoKnockback(view, hitData.KnockbackChance, hitData.KnockbackDistance);
}

void EnemySystem::DoLightingStrike(EnemyView& view, float chance, int damage) {
  if (Engine::Random::Value() > chance) return;
  // Nothing but the damage is passed on, so one strike does not bring about another.
  EnemyTakeHit(view, {.Damage = damage}, Vec2(0));
  _effectsConfig.Spawn(EffectType::LightingStrike, view.Body());
}

void EnemySystem::DoKnockback(EnemyView& view, float chance, float distance) const {
  if (Engine::Random::Value() > chance) return;
  Engine::Rigidbody& rigidbody = *view.EnemyPhysicView->Rigidbody;
  // Turning to face the hero mirrors the skeleton and not the body, so the body's right does not
  // flip with it.
  const Vec2 upAndAway = view.Body().Right() + view.Body().Up();
  // Multiplied by the mass, so that heavy and light enemies are thrown alike.
  rigidbody.AddForce(upAndAway * rigidbody.Mass() * distance * _enemiesConfig.OneMeterKnockBackForce);
}

void EnemySystem::EnemyDeath(const Enemy& enemy) {
  EnemyView& view = *enemy.View;
  _soundsSystem.PlaySound(SoundKey::EnemyDeath);
  // A corpse takes no further hits, and so cannot die twice or pay its reward again.
  view.OnTakeHit.Remove(this, &EnemySystem::EnemyTakeHit);
  view.CharacterPanel->SetActive(false);

  view.Owner().SetLayer(CorpseLayer);
  for (const auto& bone : view.EnemyPhysicView->Bones) bone->Collider->Owner().SetLayer(CorpseLayer);
  // Solid bones would now meet the ground, and heave the body about as the animation lays them down.
  view.EnemyPhysicView->SetBonesTrigger(true);

  _characterStatusSystem.RemoveCharacterFromSystem(enemy.Data.get());
  // Matched by the shared data, which is unique to each entry.
  std::erase_if(_enemiesData, [&](const Enemy& live) { return live.Data == enemy.Data; });
  _deadEnemies.push_back(enemy.View);
  Play(enemy, Characters::CharacterAnimationType::Death);

  const EnemyLevelConfigData& level = _enemiesConfig.GetEnemyConfig(view.EnemyType)->GetLevelConfigData(view.Level);
  auto& run = _dataStorageSystem.GetStorageData<Storage::GameLoopStorageData>();
  // Paid before OnAllEnemiesDead is raised, so a listener that closes the wave finds the last
  // reward already counted.
  run.AddReward(GameLoop::RewardType::Soft, level.SoftReward);
  run.AddReward(GameLoop::RewardType::Exp, level.ExpReward);

  view.EnemyPhysicView->SetIsDead(true);
  if (_enemiesData.empty()) OnAllEnemiesDead.Raise();
  _multiKillCounter.AddKill(view.Body().Position());
}

void EnemySystem::ShowDamage(const EnemyView& view, const HitData& hitData, int damage) {
  const DamageTexts::DamageTextData text{
      .Text = Common::StringFormatter::FormatNumber(damage) + (hitData.IsCrit ? "!" : ""),
      .Position = view.Body().Position(),
      .DamageTextType = hitData.IsCrit ? DamageTextType::EnemyCrit : DamageTextType::Enemy,
      .IsCrit = hitData.IsCrit,
  };
  if (hitData.IsHeadshot()) {
    _charactersConfig.ShowHeadshot(_damageTextSystem, DamageTextType::Headshot, text);
  } else {
    _damageTextSystem.ShowText(text);
  }
}

}  // namespace Core::Enemies
