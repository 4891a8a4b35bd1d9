/*
 * Turns a pointer drag into a shot and keeps the state that lasts from the press to the end of the
 * turn. A press moves `_aimState` forward step by step, and each pointer move rewrites the
 * direction and power that the panel, the dotted path and the bow are drawn from. On release the
 * same power drives the launch, so the arrow leaves with the strength last shown.
 */
#pragma once

#include <vector>

#include "common/scene/interfaces.h"
#include "common/screens/interfaces.h"
#include "core/buffs/interfaces.h"
#include "core/camera/interfaces.h"
#include "core/characters/configs.h"
#include "core/effects/configs.h"
#include "core/players/interfaces.h"
#include "core/shooting/arrow_view.h"
#include "core/shooting/configs.h"
#include "core/shooting/interfaces.h"
#include "core/shooting/trajectory_view.h"
#include "core/storage/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace Core::GameLoop {
class GameScreen;
}

namespace Core::Shooting {

// Only references to it appear here, so the forward declaration is enough; code that builds or
// reads one has to include `shot_buffs.h`.
class ShotBuffs;

/// A drag pulls the bow back, and letting go shoots the other way. The turn ends once the shot's first arrow, and
/// whatever it stuck in, have lain still for a moment.
class ShootingSystem : public IShootingSystem {
 public:
  ShootingSystem(Common::IMainCamera& mainCamera, Camera::IGameCameraSystem& gameCameraManager,
                 IShootingInput& shootingInput, IArrowSpawner& arrowSpawner, ITrajectorySpawner& trajectorySpawner,
                 Common::IScreenManager& screenManager, Common::IFrameCycle& frameCycle, Buffs::IBuffSystem& buffSystem,
                 Players::IPlayerSystem& playerSystem, Players::IPlayerSpawner& playerSpawner,
                 Meta::Tutorial::ITutorialSystem& tutorialSystem, Meta::Sounds::ISoundsSystem& soundsSystem,
                 Storage::IDataStorageSystem& dataStorageSystem, const ShootingConfig& shootingConfig,
                 const Characters::CharactersConfig& charactersConfig, const Effects::EffectsConfig& effectsConfig);

  TrajectoryView* PrevTrajectory() const override { return _prevTrajectory; }
  TrajectoryView* Trajectory() const override { return _trajectory; }
  bool CanShoot() const override { return _canShoot; }

  void Initialize() override;
  void Clear() override;
  void StartTurn() override;
  // Only sets the flag. Clearing it in the middle of a drag leaves the bow up until `StopAiming`
  // runs, which then shoots nothing.
  void SetCanShoot(bool value) override { _canShoot = value; }
  void SetIsTurnPaused(bool value) override { _isTurnPaused = value; }
  void SetDefaultTimeScale(float timeScale) override { _defaultTimeScale = timeScale; }

 private:
  /// How far a press has come. It is `Waiting` while it is held outside the player's turn.
  enum class AimState { Idle, Waiting, Pressed, Aiming };

  GameLoop::GameScreen& Screen() const;
  // At most 1, because the power is capped when it is computed: a power of 15 with a maximum of 20
  // gives 0.75. `MaxShootPower` must be above zero.
  float PowerShare() const { return _shootPower / _shootingConfig.MaxShootPower; }

  // The aim.
  void StartAiming(Engine::Vec2 pointerPosition);
  void Aiming(Engine::Vec2 pointerPosition);
  void StopAiming();
  void RaiseBow();
  // Takes an event name because `RaiseBow` subscribes it to the skeleton's `OnEvent`.
  void PauseAimingAnimation(const std::string& eventName);
  void LowerBow(bool hasShot);
  Engine::Vec2 ToWorldOffset(Engine::Vec2 pointerPosition) const;
  void LookAtShootDirection(Engine::Vec2 pointerPosition);
  void ShowDirection();
  void DrawTrajectory();
  void SetPrevTrajectory();
  void SetPath(TrajectoryView& path) const;
  void RotatePlayerSkeletonToAim();
  void HideAim();

  // The shot.
  void SpawnArrow();
  void Shoot();
  void Prepare(ArrowView& arrow, const ShotBuffs& buffs);
  void ShootExtraArrow(const ShotBuffs& buffs, int volley, int place);
  // Flies along the arrow's own right axis and does not read `_shootDirection`, so the arrow has
  // to be turned before this call.
  void Launch(ArrowView& arrow) const { arrow.Shoot(arrow.Owner().Right() * _shootPower); }
  void PlayExplosionSound();
  void ArrowHit(ProjectileView& arrow, Engine::Object& hittedTransform);
  void CheckPlayerEndTurn(float deltaTime);
  bool IsHitBodyMoving();

  // Held by reference, like the configs below, so all of them must outlive this object.
  Common::IMainCamera& _mainCamera;
  Camera::IGameCameraSystem& _gameCameraManager;
  IShootingInput& _shootingInput;
  IArrowSpawner& _arrowSpawner;
  ITrajectorySpawner& _trajectorySpawner;
  Common::IScreenManager& _screenManager;
  Common::IFrameCycle& _frameCycle;
  Buffs::IBuffSystem& _buffSystem;
  Players::IPlayerSystem& _playerSystem;
  Players::IPlayerSpawner& _playerSpawner;
  Meta::Tutorial::ITutorialSystem& _tutorialSystem;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  const ShootingConfig& _shootingConfig;
  const Characters::CharactersConfig& _charactersConfig;
  const Effects::EffectsConfig& _effectsConfig;

  // The order of the states matters: `StopAiming` tests for `>= Pressed` to learn whether the bow
  // was raised.
  AimState _aimState = AimState::Idle;
  // In screen units, as it is compared with the length of `_shootDirection`.
  float _minAimingDelta = 0;
  // The press point is kept in two forms: the screen one gives the direction, the world one gives
  // the power.
  Engine::Vec2 _startMousePos{0};       // on the screen
  Engine::Vec2 _worldStartMousePos{0};  // in world units from the middle of the picture
  // From the pointer back to the press point, so opposite to the drag. It is not normalized.
  Engine::Vec2 _shootDirection{0};
  float _shootPower = 0;
  Engine::Ref<TrajectoryView> _trajectory, _prevTrajectory;
  // Set together with the path in `_prevTrajectory`, to tell a recorded shot from an empty path.
  bool _hasPrevShot = false;

  bool _canShoot = false;
  bool _isTurnEnded = true;
  bool _isTurnPaused = false;
  float _defaultTimeScale = 1;
  Engine::Ref<ArrowView> _currentArrow;  // the turn's first
  Engine::Ref<Engine::Rigidbody> _hitBody;
  float _cameraResetTimer = 0;  // time at rest in this turn
  float _settlingTimer = 0;     // time since the arrow landed
  Engine::Scope _laterVolleys;
};

}  // namespace Core::Shooting
