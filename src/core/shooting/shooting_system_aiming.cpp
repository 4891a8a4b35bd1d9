/*
 * Carries one drag from press to release: the press is noted, pointer moves update the aim, and
 * the release either shoots or puts the bow down. `LookAtShootDirection` has to run first in each
 * update, because the panel, the path and the skeleton read the direction, the power and the
 * arrow's `Direction` point that it sets. The draw animation is frozen halfway by a skeleton
 * event, and `LowerBow` sets it going again whether or not a shot was made.
 */
#include "core/characters/character_data.h"
#include "core/game_loop/game_screen.h"
#include "core/players/configs.h"
#include "core/players/player_view.h"
#include "core/shooting/shooting_system.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Core::Shooting {
namespace {

using Characters::CharacterAnimationType;
using Engine::Vec2;

/// Seconds from the start of the draw until a hero who has shot may stand at ease.
constexpr float IdleQueueDelay = 0.3f;

}  // namespace

// Notes the press even when shooting is not allowed yet; the bow rises in a later `Aiming` call,
// once it is. A press over the UI changes nothing, so the drag that follows it is ignored while
// the state is `Idle`.
void ShootingSystem::StartAiming(Vec2 pointerPosition) {
  if (Engine::Input::IsPointerOverUi()) return;
  _aimState = AimState::Waiting;
  _startMousePos = pointerPosition;
}

void ShootingSystem::Aiming(Vec2 pointerPosition) {
  if (_aimState == AimState::Idle || !_canShoot || !_currentArrow || Engine::Input::IsPointerOverUi()) return;
  if (_aimState == AimState::Waiting) RaiseBow();

  LookAtShootDirection(pointerPosition);
  // A tap or a slight tremor must not shoot. With a limit of 10, a drag of 10 stays `Pressed` and
  // one of 11 becomes `Aiming`, but the path and panel first show on the next call, since this one
  // returns either way. Moving back under the limit does not undo the step.
  if (_aimState == AimState::Pressed) {
    if (glm::length(_shootDirection) > _minAimingDelta) _aimState = AimState::Aiming;
    return;
  }

  ShowDirection();
  DrawTrajectory();
  RotatePlayerSkeletonToAim();
  // Switching the path on places its dots at once, so `DrawTrajectory` must have given it its
  // values before.
  _trajectory->SetActive(true);
  Screen().ShootingPanel->SetActive(true);
}

void ShootingSystem::StopAiming() {
  // Decided once, up front, because `LowerBow` needs the same answer after `Shoot` has run.
  const bool shoots = _aimState == AimState::Aiming && _canShoot && _currentArrow;
  HideAim();
  if (shoots) {
    // Recorded before `Shoot`, as `SetPath` reads the position of the arrow that is about to
    // leave.
    SetPrevTrajectory();
    // Hidden so that the next `SetActive(true)` is a real change and places the dots on the new
    // path.
    _prevTrajectory->SetActive(false);
    Shoot();
  } else if (_aimState >= AimState::Pressed) {
    _gameCameraManager.SetDefaultOrthoSize();  // even a pull too short to aim has widened the lens
  }
  LowerBow(shoots);

  _aimState = AimState::Idle;
  _tutorialSystem.HideTutorial(4, 1);
  _tutorialSystem.HideTutorial(6, 1);
}

// Converts the press point only now, with the lens as it is when the bow goes up, so a zoom during
// the wait does not count as pull.
void ShootingSystem::RaiseBow() {
  _aimState = AimState::Pressed;
  _worldStartMousePos = ToWorldOffset(_startMousePos);

  const Players::PlayerView& hero = *_playerSpawner.PlayerView();
  _charactersConfig.Play(*hero.SkeletonAnimation, _playerSystem.PlayerConfig()->AttackAnimationType);
  hero.SkeletonAnimation->OnEvent.Add(this, &ShootingSystem::PauseAimingAnimation);
  // Lets the bone follow the point set in `RotatePlayerSkeletonToAim`; `LowerBow` returns it to
  // the animation.
  hero.AimingFollowerBone->OverrideWeight = 1;
  _soundsSystem.PlaySound(Meta::Sounds::SoundKey::Aiming);
}

// Freezes the draw at the configured event, so the bow stays bent however long the drag lasts.
// Other events are passed over, and the first match ends the subscription.
void ShootingSystem::PauseAimingAnimation(const std::string& eventName) {
  if (eventName != _charactersConfig.PauseAttackAnimationKey) return;
  Engine::SkeletonAnimation& skeleton = *_playerSpawner.PlayerView()->SkeletonAnimation;
  skeleton.OnEvent.RemoveAll(this);
  skeleton.TimeScale = 0;
}

void ShootingSystem::LowerBow(bool hasShot) {
  const Players::PlayerView* hero = _playerSpawner.PlayerView();
  if (!hero) return;
  Engine::SkeletonAnimation& skeleton = *hero->SkeletonAnimation;
  skeleton.OnEvent.RemoveAll(this);  // a quick shot leaves before the draw has reached its pause
  skeleton.TimeScale = 1;            // the game's time scale already reaches every skeleton through the clock
  hero->AimingFollowerBone->OverrideWeight = 0;

  const Characters::CharacterData* stats = _playerSystem.PlayerData();
  const auto* idle = _charactersConfig.GetCharacterAnimationConfigData(CharacterAnimationType::Idle);
  // A hero with no health left keeps the current animation instead of going back to idle.
  if (!idle || !stats || stats->Health <= 0) return;
  // Without a shot, idle replaces the half-finished draw at once; after a shot it is queued, so
  // the release can still be seen.
  if (!hasShot) skeleton.SetAnimation(idle->AnimationName, false);
  skeleton.AddAnimation(idle->AnimationName, true, hasShot ? IdleQueueDelay : 0);
}

// Measured from the camera, so that one which is still gliding back to the hero does not draw the bow by itself.
Vec2 ShootingSystem::ToWorldOffset(Vec2 pointerPosition) const {
  const Engine::Camera& camera = *_mainCamera.Camera();
  return camera.ScreenToWorld(pointerPosition) - camera.Owner().Position();
}

void ShootingSystem::LookAtShootDirection(Vec2 pointerPosition) {
  _shootDirection = _startMousePos - pointerPosition;
  _currentArrow->Owner().SetRight(_shootDirection);

  const float pull = glm::distance(_worldStartMousePos, ToWorldOffset(pointerPosition));
  // If a unit of pull were worth 5 and the maximum were 20, a pull of 3 would give 15, and a pull
  // of 6 would be cut from 30 to 20.
  _shootPower = std::min(PowerPerUnitOfPull * pull, _shootingConfig.MaxShootPower);
  // Slides the point along the arrow's own axis, further out for a stronger pull. The path and the
  // hero's aiming bone both use it as their target.
  _currentArrow->Direction->SetLocalPosition({_shootPower * _shootingConfig.TrajectoryShowCoef, 0});
  _gameCameraManager.ChangeOrthoSize(PowerShare());
}

void ShootingSystem::ShowDirection() {
  ShootingPanel& panel = *Screen().ShootingPanel;
  const Engine::Object& arrow = _currentArrow->Owner();
  panel.SetPower(PowerShare());
  // A finger back on its press point pulls nowhere, which reads as straight up.
  panel.SetAngle(glm::length(_shootDirection) < 1e-5f ? 90.0f : Engine::AngleOf(_shootDirection));
  // The panel is placed in screen coordinates, so the arrow's position is converted on each call
  // to keep up with a camera that moves or zooms.
  panel.PanelTransform->SetPosition(_mainCamera.Camera()->WorldToScreen(arrow.Position()) +
                                    _shootingConfig.ShootPanelDeltaPosition);
}

void ShootingSystem::DrawTrajectory() { SetPath(*_trajectory); }

void ShootingSystem::SetPrevTrajectory() {
  _hasPrevShot = true;
  SetPath(*_prevTrajectory);
}

void ShootingSystem::SetPath(TrajectoryView& path) const {
  path.SetStartPosition(_arrowSpawner.ArrowPoint()->Position());
  path.SetTargetPosition(_currentArrow->Direction->Position());
  // Stronger shots cover more ground per second, so their dots lie closer in time: with steps of
  // 0.1 at no power and 0.04 at full power, half power gives 0.07.
  path.SetTrajectoryParams(_shootPower, Engine::Lerp(_shootingConfig.MaxTrajectoryTimeStep,
                                                     _shootingConfig.MinTrajectoryTimeStep, PowerShare()));
}

void ShootingSystem::RotatePlayerSkeletonToAim() {
  const Players::PlayerView& hero = *_playerSpawner.PlayerView();
  // Mirrors the hero for a shot to the left; a vertical one, with x at 0, stays unmirrored. Any
  // other scale on this object is overwritten.
  hero.SkeletonAnimation->Owner().SetLocalScale({_shootDirection.x < 0 ? -1 : 1, 1});
  hero.AimingFollowerBone->Owner().SetPosition(_currentArrow->Direction->Position());
}

// Runs on every `StopAiming`, even when no aim was shown, so a path that does not exist is passed
// over.
void ShootingSystem::HideAim() {
  if (_trajectory) _trajectory->SetActive(false);
  Screen().ShootingPanel->SetActive(false);
}

}  // namespace Core::Shooting
