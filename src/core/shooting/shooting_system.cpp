/*
 * Leads the player's turn from the spawned arrow to the moment when the next side may act.
 * `Initialize` subscribes to the pointer and the frame update, and `Clear` undoes this.
 * `StartTurn` puts an arrow on the bow, `Shoot` arms and launches it with any extra ones, and a
 * check on each frame then waits for the current arrow to land and for the body it struck to
 * settle. The flags `_canShoot` and `_isTurnEnded` hold that check back outside the wait.
 */
#include "core/shooting/shooting_system.h"

#include "core/enemies/enemy_view.h"
#include "core/game_loop/game_screen.h"
#include "core/shooting/shot_buffs.h"
#include "engine/core/time.h"
#include "engine/platform/haptics.h"
#include "engine/tween/tween.h"

namespace Core::Shooting {
namespace {

using Meta::Sounds::SoundKey;

/// Seconds after which a body that will not come to rest no longer holds up the turn.
constexpr float MaxSettlingTime = 10;

}  // namespace

// Only stores references. Nothing reacts to the pointer until `Initialize`.
ShootingSystem::ShootingSystem(Common::IMainCamera& mainCamera, Camera::IGameCameraSystem& gameCameraManager,
                               IShootingInput& shootingInput, IArrowSpawner& arrowSpawner,
                               ITrajectorySpawner& trajectorySpawner, Common::IScreenManager& screenManager,
                               Common::IFrameCycle& frameCycle, Buffs::IBuffSystem& buffSystem,
                               Players::IPlayerSystem& playerSystem, Players::IPlayerSpawner& playerSpawner,
                               Meta::Tutorial::ITutorialSystem& tutorialSystem,
                               Meta::Sounds::ISoundsSystem& soundsSystem,
                               Storage::IDataStorageSystem& dataStorageSystem, const ShootingConfig& shootingConfig,
                               const Characters::CharactersConfig& charactersConfig,
                               const Effects::EffectsConfig& effectsConfig)
    : _mainCamera(mainCamera),
      _gameCameraManager(gameCameraManager),
      _shootingInput(shootingInput),
      _arrowSpawner(arrowSpawner),
      _trajectorySpawner(trajectorySpawner),
      _screenManager(screenManager),
      _frameCycle(frameCycle),
      _buffSystem(buffSystem),
      _playerSystem(playerSystem),
      _playerSpawner(playerSpawner),
      _tutorialSystem(tutorialSystem),
      _soundsSystem(soundsSystem),
      _dataStorageSystem(dataStorageSystem),
      _shootingConfig(shootingConfig),
      _charactersConfig(charactersConfig),
      _effectsConfig(effectsConfig) {}

// Dereferenced unchecked, so the game screen must exist whenever this is called.
GameLoop::GameScreen& ShootingSystem::Screen() const { return *_screenManager.GetScreen<GameLoop::GameScreen>(); }

void ShootingSystem::Initialize() {
  _canShoot = false;
  _isTurnEnded = true;
  _isTurnPaused = false;
  _hasPrevShot = false;
  const bool isTutorialComplete = _dataStorageSystem.GetStorageData<Storage::MetaStorageData>().IsTutorialComplete;
  // Read once for each level, so a tutorial finished midway changes the drag only from the next
  // `Initialize`. By default it asks for 200 pixels instead of 100.
  _minAimingDelta = isTutorialComplete ? _shootingConfig.MinAimingDelta : _shootingConfig.TutorMinAimingDelta;

  _frameCycle.OnUpdate.Add(this, &ShootingSystem::CheckPlayerEndTurn);
  _shootingInput.OnPointerDown.Add(this, &ShootingSystem::StartAiming);
  _shootingInput.OnPointer.Add(this, &ShootingSystem::Aiming);
  _shootingInput.OnPointerUp.Add(this, &ShootingSystem::StopAiming);

  _trajectory = _trajectorySpawner.Spawn();
  _prevTrajectory = _trajectorySpawner.Spawn();
  // The handlers are already in place here, so a level without its paths still runs, and later
  // code has to check them for null.
  if (!_trajectory || !_prevTrajectory) return;
  _trajectory->SetNeedAnimation(true);
  _prevTrajectory->SetColor(_shootingConfig.PrevTrajectoryColor);
  for (const auto& path : {_trajectory, _prevTrajectory}) {
    path->SetDotScales(_shootingConfig.FirstTrajectoryDotScale, _shootingConfig.LastTrajectoryDotScale);
  }
}

void ShootingSystem::Clear() {
  _frameCycle.OnUpdate.RemoveAll(this);
  _shootingInput.OnPointerDown.RemoveAll(this);
  _shootingInput.OnPointer.RemoveAll(this);
  _shootingInput.OnPointerUp.RemoveAll(this);

  // Must come before the state is reset, since the state tells whether the bow is drawn.
  if (_aimState >= AimState::Pressed) LowerBow(false);
  _aimState = AimState::Idle;
  HideAim();
  Screen().SetInspectLocationButtonActive(false);
  for (const auto& path : {_trajectory, _prevTrajectory}) {
    if (path) path->Owner().Destroy();
  }

  // Arrows that have left the bow fly on.
  _laterVolleys.End();
  // Only an arrow still waiting on the bow is destroyed: one in flight has `Fling` set, and one
  // that has stuck or vanished has `IsLastHitDone`.
  if (_currentArrow && !_currentArrow->Fling && !_currentArrow->IsLastHitDone) _currentArrow->Owner().Destroy();
  _canShoot = false;
  _isTurnEnded = true;
  _cameraResetTimer = 0;
  // A level may be left in the middle of a shot, and the faster time must not outlive it.
  Engine::Time::SetScale(_defaultTimeScale);
}

void ShootingSystem::StartTurn() {
  _isTurnEnded = false;
  _canShoot = true;
  SpawnArrow();
  Screen().SetInspectLocationButtonActive(true);
  // On the first turn of a level there is no earlier shot to show.
  if (_hasPrevShot && _prevTrajectory) _prevTrajectory->SetActive(true);
}

void ShootingSystem::SpawnArrow() {
  // Both belong to the last shot. A body kept from it would be watched in place of the one that
  // this arrow strikes.
  _hitBody = nullptr;
  _settlingTimer = 0;
  _currentArrow = _arrowSpawner.Spawn();
  if (!_currentArrow) return;
  _currentArrow->Rigidbody->SetKinematic(true);
  _currentArrow->Owner().SetActive(false);  // the one that the player sees on the string is part of the skeleton
}

void ShootingSystem::Shoot() {
  Engine::Time::SetScale(_defaultTimeScale * _shootingConfig.ShotTimeScale);
  _tutorialSystem.HideTutorial(2, 1);
  Screen().SetInspectLocationButtonActive(false);
  _canShoot = false;

  // Built once, so all arrows of this shot share the same buffs, even those that leave later.
  const ShotBuffs buffs(_buffSystem.BoughtBuffs());
  _currentArrow->Owner().SetActive(true);
  _gameCameraManager.SetTarget(&_currentArrow->Owner(), Camera::CameraFollowMode::FixedStep, false);
  Prepare(*_currentArrow, buffs);
  Launch(*_currentArrow);

  for (int volley = 0; volley < buffs.VolleyCount; ++volley) {
    _soundsSystem.PlaySound(SoundKey::Shoot);
    // The current arrow already fills the first place of the first volley. With 2 volleys of 3
    // arrows, this adds 2 and then 3, for 6 in all.
    for (int place = volley == 0 ? 1 : 0; place < buffs.ArrowsPerVolley; ++place) ShootExtraArrow(buffs, volley, place);
  }
}

void ShootingSystem::Prepare(ArrowView& arrow, const ShotBuffs& buffs) {
  // Needs a spawned hero, since his stats are dereferenced unchecked.
  buffs.Arm(arrow, *_playerSystem.PlayerData());
  arrow.SetEffect(_effectsConfig.GetEffectTemplate(Effects::EffectType::PlayerArrowExplosion));
  // Both handlers are added before the launch, so even a hit at close range is heard.
  arrow.OnHit.Add(this, &ShootingSystem::ArrowHit);
  arrow.OnExplosion.Add(this, &ShootingSystem::PlayExplosionSound);
}

void ShootingSystem::ShootExtraArrow(const ShotBuffs& buffs, int volley, int place) {
  const Engine::Ref<ArrowView> arrow = _arrowSpawner.Spawn();
  Prepare(*arrow, buffs);
  Engine::Object& object = arrow->Owner();
  // Each place hangs one spacing lower: at 0.3, place 2 starts 0.6 below the bow's point.
  object.SetPosition(object.Position() - Engine::Vec2(0, buffs.ArrowSpacing * static_cast<float>(place)));
  object.SetRight(_currentArrow->Owner().Right());
  arrow->Direction->SetLocalPosition(_currentArrow->Direction->LocalPosition());
  if (volley == 0) return Launch(*arrow);

  // Later volleys wait in multiples of the delay: at 0.2 seconds, volley 2 leaves after 0.4. The
  // arrow is armed and aimed already, so only its launch is put off. Both callbacks check it, as
  // it may be gone by then.
  _laterVolleys.Own(Engine::Sequence(*this)
                        .AppendInterval(buffs.VolleyDelay * static_cast<float>(volley))
                        .OnComplete([this, arrow] {
                          if (arrow) Launch(*arrow);
                        })
                        .OnKill([arrow] {
                          if (arrow) arrow->Owner().Destroy();
                        }));
}

// An arrow that explodes instead of sticking raises no `OnHit`, so `ArrowHit` plays nothing for
// it.
void ShootingSystem::PlayExplosionSound() { _soundsSystem.PlaySound(SoundKey::Explosion); }

void ShootingSystem::ArrowHit(ProjectileView& arrow, Engine::Object& hittedTransform) {
  // Works because the arrow already hangs under what it struck. Anything that is neither ground
  // nor an enemy gets no sound, but the arrow still quivers.
  if (arrow.IsInGround()) {
    _soundsSystem.PlaySound(SoundKey::ArrowHitGround);
    Engine::Haptics::Play(Engine::Haptics::Kind::MediumImpact);
  } else if (hittedTransform.GetInParents<Enemies::EnemyView>()) {
    _soundsSystem.PlaySound(SoundKey::ArrowHitBody);
  }
  arrow.Settle(_shootingConfig, PowerShare());
}

void ShootingSystem::CheckPlayerEndTurn(float deltaTime) {
  if (_canShoot || _isTurnEnded || _isTurnPaused || (_currentArrow && _currentArrow->Fling)) return;

  _settlingTimer += deltaTime;
  // The timer starts once the current arrow has landed, and at 10 seconds the body is no longer
  // asked about.
  if (_settlingTimer < MaxSettlingTime && IsHitBodyMoving()) return;

  Engine::Time::SetScale(_defaultTimeScale);
  // Counts the rest after settling. At the default of 1 second, the turn ends on the frame that
  // brings the sum to 1 or more.
  _cameraResetTimer += deltaTime;
  if (_cameraResetTimer < _shootingConfig.CameraResetTime) return;
  _cameraResetTimer = 0;
  // Set before the event, because a handler may call `StartTurn` at once, and setting it
  // afterwards would end that new turn.
  _isTurnEnded = true;
  OnTurnEnded.Raise();
}

bool ShootingSystem::IsHitBodyMoving() {
  // The search starts at the parent, so as not to find the arrow's own body. What it finds is kept
  // for the rest of the turn.
  if (!_hitBody && _currentArrow) _hitBody = _currentArrow->Owner().Parent()->GetInParents<Engine::Rigidbody>();
  // Plain ground has no body to wait for, so it counts as at rest.
  if (!_hitBody) return false;
  // The spin counts with its sign: a body that only turns clockwise is at rest.
  const float threshold = _shootingConfig.ArrowMinVelocityToStop;
  return _hitBody->AngularVelocity() > threshold || glm::length(_hitBody->Velocity()) > threshold;
}

}  // namespace Core::Shooting
