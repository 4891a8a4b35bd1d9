/*
 * Runs traps from their spawning to their end. A wave gets its damage and event handlers, is
 * widened by bought buffs and joins the list that Clear later destroys. When a trap goes off, it
 * is split into its parts, and a part may pay out coins or be tracked as a moving trap. Two checks
 * in each frame end a boar that has run past the furthest enemy and traps that have moved for too
 * long. Once no tracked trap is left, the system announces it.
 */
#include "core/traps/trap_system.h"

#include <algorithm>

#include "common/utils/saturate.h"
#include "core/buffs/configs.h"
#include "core/enemies/enemy_view.h"
#include "core/players/player_view.h"
#include "core/traps/boar_view.h"
#include "core/traps/coin_chest_view.h"
#include "core/traps/statue_view.h"
#include "core/traps/traps_set_view.h"
#include "engine/core/random.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"

namespace Core::Traps {
namespace {

using Meta::Sounds::SoundKey;

// Returns a reference into the list, which must not be empty; both callers test for that first.
template <class T>
const T& PickOne(const std::vector<T>& items) {
  return items[Engine::Random::Index(static_cast<int>(items.size()))];
}

}  // namespace

TrapSystem::TrapSystem(Common::IMainCamera& mainCamera, ITrapSpawner& trapSpawner, CurrencySystem& currencySystem,
                       Common::IFrameCycle& frameCycle, Enemies::IEnemySystem& enemySystem,
                       Meta::Sounds::ISoundsSystem& soundsSystem, Storage::IDataStorageSystem& dataStorageSystem,
                       Buffs::IBuffSystem& buffSystem, Players::IPlayerSpawner& playerSpawner,
                       const TrapsConfig& trapsConfig, const Meta::Upgrades::UpgradesConfig& upgradesConfig,
                       const Effects::EffectsConfig& effectsConfig)
    : _mainCamera(mainCamera),
      _trapSpawner(trapSpawner),
      _currencySystem(currencySystem),
      _frameCycle(frameCycle),
      _enemySystem(enemySystem),
      _soundsSystem(soundsSystem),
      _dataStorageSystem(dataStorageSystem),
      _buffSystem(buffSystem),
      _playerSpawner(playerSpawner),
      _trapsConfig(trapsConfig),
      _upgradesConfig(upgradesConfig),
      _effectsConfig(effectsConfig) {}

void TrapSystem::Initialize() {
  // Clear leaves these two subscriptions alone, so a new wave can follow it without another
  // Initialize.
  _frameCycle.OnUpdate.Add(this, &TrapSystem::CheckStopFollow);
  _frameCycle.OnUpdate.Add(this, &TrapSystem::EndOverdueTraps);
}

void TrapSystem::Clear() {
  // Track listens to single parts, and the parts of a set are not in _traps, so the moving ones
  // are unsubscribed in a pass of their own.
  for (const MovingTrap& moving : _activePhysicTraps) {
    if (moving.View) moving.View->OnTrapEnded.RemoveAll(this);
  }
  for (BaseTrapView* trap : _traps) {
    if (!trap) continue;
    // Unsubscribing comes before the destruction, so that a dying trap can no longer activate or
    // send a trap event into this system.
    trap->OnTrapActivate.RemoveAll(this);
    trap->OnTrapEvent.RemoveAll(this);
    trap->Owner().Destroy();
  }
  _activePhysicTraps.clear();
  _traps.clear();
}

void TrapSystem::SpawnTraps() {
  TrapList wave = _trapSpawner.MultipleSpawn();
  // This must run before the extra traps join the wave: SpawnExtraTrap sets up its own, and a
  // later pass would set those up twice.
  for (BaseTrapView* trap : wave) InitializeTrap(*trap, _trapsConfig.GetTrapConfig(trap->TrapType));
  SpawnTrapsByBuffs(wave);
  _traps.insert(_traps.end(), wave.begin(), wave.end());
}

void TrapSystem::SpawnTrapsByBuffs(TrapList& wave) {
  std::vector<const Buffs::BuffConfig*> bought = _buffSystem.BoughtBuffs();  // a copy, as the list shrinks
  std::ranges::reverse(bought);
  for (const Buffs::BuffConfig* buff : bought) {
    const auto* addTraps = dynamic_cast<const Buffs::AddTrapsBuffConfig*>(buff);
    // The config's class and its declared type must both match before the buff counts.
    if (!addTraps || buff->BuffTypeData.BuffType != Buffs::BuffType::AddTraps) continue;
    for (int index = 0; index < addTraps->Count; ++index) SpawnExtraTrap(wave);
    // Used up once, after all its traps: a Count of 3 gives three traps for one buff, and a Count
    // of 0 spends the buff for none.
    _buffSystem.ConsumeBuff(*buff);
  }
}

void TrapSystem::SpawnExtraTrap(TrapList& wave) {
  if (_trapsConfig.Traps.empty()) return;
  const TrapConfig* config = PickOne(_trapsConfig.Traps);
  // The level comes from a random trap already in the wave, earlier extras included, so an extra
  // never has a level that the wave lacks. An empty wave gives level 1.
  const int level = wave.empty() ? 1 : PickOne(wave)->Level;

  const Enemies::EnemyView* enemy = _enemySystem.GetFurthestLiveEnemy();
  const Players::PlayerView* hero = _playerSpawner.PlayerView();
  // Enemies that stand closer than the border allows pull the far end in past the near one, and the traps spread
  // out between the two. With no enemy, every extra trap stands at the near end.
  const float nearX = _trapsConfig.TrapByBuffMinX;
  // With the enemy at 30, the hero at 10 and a border of 5, the far end is 15; a near end of 4
  // then puts the trap between 4 and 15.
  const float farX =
      enemy && hero ? enemy->Body().Position().x - hero->Owner().Position().x - _trapsConfig.TrapByBuffBorder : nearX;

  wave.push_back(_trapSpawner.SpawnTrap(*config, level, Engine::Random::Range(nearX, farX)));
  InitializeTrap(*wave.back(), config);
}

// The trap's Level must be set by now, as the damage is looked up by it. Without a config only the
// upgrade bonus is left.
void TrapSystem::InitializeTrap(BaseTrapView& trap, const TrapConfig* config) {
  const int boughtCount = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>().PlayerUpgradeBoughtCount;
  const int bonus = _upgradesConfig.GetBoughtTypedUpgradeIntValue(boughtCount, Meta::Upgrades::UpgradeType::TrapDamage);
  // A level damage of 40 and a bonus of 15 make 55; a sum too big for an int stops at the limit
  // and does not wrap.
  trap.SetDamage(Common::SaturatingAdd(config ? config->GetLevelConfigData(trap.Level).Damage : 0, bonus));

  trap.OnTrapActivate.Add(this, &TrapSystem::TrapActivate);
  trap.OnTrapEvent.Add(this, &TrapSystem::TrapEvent);
  if (auto* statue = dynamic_cast<StatueView*>(&trap)) statue->OnStatueFall.Add(this, &TrapSystem::StatueFall);
}

void TrapSystem::TrapActivate(BaseTrapView& trap) {
  // Unsubscribed first, so the trap is set off only once, even if a handler further down makes it
  // raise the event again.
  trap.OnTrapActivate.Remove(this, &TrapSystem::TrapActivate);
  // A set gives its surviving members and any other trap gives itself, so sound, rumble and payout
  // happen per part.
  for (BaseTrapView* part : PartsOf(trap)) ActivatePart(*part);
}

void TrapSystem::ActivatePart(BaseTrapView& trap) {
  _soundsSystem.PlaySound(SoundKey::ArrowHitTrap);
  Engine::Haptics::Play(Engine::Haptics::Kind::MediumImpact);
  OnTrapActivate.Raise(trap);

  if (auto* moving = dynamic_cast<PhysicTrapView*>(&trap)) {
    Track(*moving);
  } else if (dynamic_cast<CoinChestView*>(&trap)) {
    PayOut(trap);
  }
}

void TrapSystem::Track(PhysicTrapView& trap) {
  OnPhysicTrapActivate.Raise(trap);
  // New entries start at time 0 and go to the back, which keeps the oldest at the front for
  // EndOverdueTraps.
  _activePhysicTraps.push_back({&trap});
  trap.OnTrapEnded.Add(this, &TrapSystem::TrapEnded);

  if (!dynamic_cast<BoarView*>(&trap)) return;
  // The position is taken once, so the line to pass stays put when the enemy moves or dies. With
  // no live enemy this boar gets no line, and only its own end or the time limit stops it. A later
  // boar takes over the single slot and restarts the timer.
  if (const Enemies::EnemyView* enemy = _enemySystem.GetFurthestLiveEnemy()) {
    _trapToCheckStopFollow = &trap;
    _furtherEnemyPosition = enemy->Body().Position();
    _stopFollowTimer = 0;
  }
  _soundsSystem.PlaySound(SoundKey::BoarActivate);
}

// A chest's damage value is the number of coins it pays, so the trap damage bonus raises the
// payout too.
void TrapSystem::PayOut(const BaseTrapView& chest) {
  const Engine::Camera* camera = _mainCamera.Camera();
  const Engine::Vec2 start = camera ? camera->WorldToScreen(chest.Owner().Position()) : Engine::Vec2(0);
  _currencySystem.AnimatedAddCurrencyAsync(chest.Damage(), start);
  _soundsSystem.PlaySound(SoundKey::OpenCoinChest);
}

void TrapSystem::TrapEvent(BaseTrapView& trap, TrapEventType type) {
  if (type != TrapEventType::Explosion) return;
  for (BaseTrapView* part : PartsOf(trap)) {
    if (!dynamic_cast<IExplosiveTrap*>(part)) continue;
    _soundsSystem.PlaySound(SoundKey::Explosion);
    OnExplosion.Raise();
  }
}

// Reached through the trap's own event or straight from EndOverdueTraps. Either way the handler
// goes, so a second end of the same trap is not counted.
void TrapSystem::TrapEnded(PhysicTrapView& trap) {
  std::erase_if(_activePhysicTraps, [&](const MovingTrap& moving) { return moving.View.Get() == &trap; });
  trap.OnTrapEnded.Remove(this, &TrapSystem::TrapEnded);
  if (_activePhysicTraps.empty()) OnAllPhysicTrapsEnded.Raise();
}

void TrapSystem::StatueFall(Enemies::EnemyPhysicView& enemyBody) {
  _soundsSystem.PlaySound(SoundKey::StatueFall);
  _effectsConfig.Spawn(Effects::EffectType::StatueFall, enemyBody.Owner());
}

void TrapSystem::CheckStopFollow(float deltaTime) {
  PhysicTrapView* boar = _trapToCheckStopFollow;
  if (!boar) return;
  // Only frames with the boar at or beyond the line count. With a follow time of 0.5 and frames of
  // 0.125, the fourth such frame ends it.
  if (boar->Owner().Position().x >= _furtherEnemyPosition.x) _stopFollowTimer += deltaTime;
  if (_stopFollowTimer < _trapsConfig.AfterFurtherEnemyFollowTime) return;
  // Cleared before the event, so that this check ends the boar only once.
  _trapToCheckStopFollow = nullptr;
  // Raising the trap's own event reaches its other listeners as well as TrapEnded.
  boar->OnTrapEnded.Raise(*boar);
}

void TrapSystem::EndOverdueTraps(float deltaTime) {
  for (MovingTrap& moving : _activePhysicTraps) moving.Time += deltaTime;
  if (_activePhysicTraps.empty()) return;

  // They are in the order of their setting off, so the first is always the next to be overdue.
  const MovingTrap& oldest = _activePhysicTraps.front();
  // At most one trap ends here per frame; another overdue one has to wait for the next. TrapEnded
  // erases the entry that oldest refers to, so nothing may read it after this call.
  if (oldest.View && oldest.Time >= _trapsConfig.MaxPhysicTrapTime) TrapEnded(*oldest.View);
}

}  // namespace Core::Traps
