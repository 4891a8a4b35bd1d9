/*
 * Turns battle events into camera work. The constructor subscribes to traps, enemies, the player
 * and the frame cycle; the handlers pick a target or start a shake, and CopyTarget then carries
 * the target's position to the follow object, which the rig trails with damping and an offset. A
 * pan drops the target and tweens the follow object instead. Initialize has to run before the
 * other methods, since they reach the rig through the view that it creates.
 */
#include "core/camera/game_camera_system.h"

#include "common/scene/scene_references.h"
#include "common/utils/extensions.h"
#include "core/enemies/enemy_arrow_view.h"
#include "core/traps/physic_trap_view.h"

namespace Core::Camera {

using Engine::Vec2;

ENGINE_COMPONENT(GameCameraView);

GameCameraSystem::GameCameraSystem(Common::IMainCamera& mainCamera, Traps::ITrapSystem& trapSystem,
                                   Enemies::IEnemySystem& enemySystem, Players::IPlayerSystem& playerSystem,
                                   Common::IFrameCycle& frameCycle, const GameCameraConfig& gameCameraConfig)
    : _mainCamera(mainCamera), _gameCameraConfig(gameCameraConfig) {
  trapSystem.OnPhysicTrapActivate.Add(this, &GameCameraSystem::ShowActivatedTrap);
  trapSystem.OnExplosion.Add(this, &GameCameraSystem::ShakeCameraByExplosion);
  enemySystem.OnEnemyGetTurn.Add(this, &GameCameraSystem::ShowComponentMoveLateUpdate);
  enemySystem.OnEnemyStartMove.Add(this, &GameCameraSystem::ShowComponentMoveLateUpdate);
  enemySystem.OnEnemyShoot.Add(this, &GameCameraSystem::ShowComponentMoveFixedUpdate);
  // Wrapped in a lambda because the event passes no argument while Reset takes one. The offset
  // slides back instead of jumping.
  enemySystem.OnAllEnemiesEndTurn.Add(this, [this] { Reset(false); });
  enemySystem.OnEnemyTakeHit.Add(this, &GameCameraSystem::ShakeCameraByCharacterHit);
  playerSystem.OnPlayerTakeHit.Add(this, &GameCameraSystem::ShakeCameraByCharacterHit);
  // Both loops call CopyTarget, and the current update mode decides which of the two calls has an
  // effect.
  frameCycle.OnUpdate.Add(this, [this](float) { CopyTarget(CameraFollowMode::LateFrame); });
  frameCycle.OnFixedUpdate.Add(this, [this](float) { CopyTarget(CameraFollowMode::FixedStep); });
}

void GameCameraSystem::Initialize() {
  if (_cameraView) return;
  _mainCamera.Initialize(Common::CameraWithKey::GameSceneCameraKey);
  auto* brain = _mainCamera.Camera() ? _mainCamera.Camera()->Owner().Get<Engine::CameraBrain>() : nullptr;
  // Without a brain there is no rig to drive, so this stops here instead of failing later on a
  // null reference.
  if (!brain) throw Engine::AssetError("scenes/game.json: CameraBrain: the keyed camera must have one");

  Engine::Object& rig = brain->Source->Owner();
  _cameraView = _gameCameraConfig.GameCameraViewTemplate.Instantiate(rig.Parent(), rig.Position());
  _cameraView->Camera = brain->Source;
  _cameraView->Brain = brain;
  // The noise part is optional: ShakeCamera does nothing when the rig has none.
  _cameraView->Noise = rig.Get<Engine::CameraNoise>();

  _targetForMovement = Engine::Object::Create("TargetForCameraMovement", rig.Parent());
  Rig().Follow = _targetForMovement;
  Rig().Damping = _gameCameraConfig.Damping;
  // Comes last because it writes the lens and the offset through Rig(), which needs the view and
  // its camera set above.
  Clear();
}

void GameCameraSystem::Clear() {
  _target = nullptr;
  _moveTween.Kill();
  // Completed rather than killed, because the step that zeroes the noise gains stands at the end
  // of the sequence. A killed shake would leave the camera trembling.
  _shakeTween.Complete();
  ChangeOrthoSize(0);
  SetCameraOffset(Offset(true), true);
}

void GameCameraSystem::SetStartPoint(Engine::Object* startPoint) {
  _startPoint = startPoint;
  SetTarget(startPoint, CameraFollowMode::LateFrame, false);
  // A run opens on the hero, wherever the last one left off.
  CopyTarget(CameraFollowMode::LateFrame);
  // The follow object has just jumped to the start point. Snapping takes the rig there at once,
  // where damping would make it glide over from its old place.
  Rig().Snap();
}

void GameCameraSystem::SetTarget(Engine::Object* target, CameraFollowMode updateMethod, bool usePlayerDeltaPosition) {
  SetCameraOffset(Offset(usePlayerDeltaPosition), false);
  // The brain and _updateMethod must change together. If they differed, the follow object would
  // move in one loop and the camera in the other, and the picture would jitter.
  _cameraView->Brain->SetUpdateMethod(updateMethod);
  _updateMethod = updateMethod;
  _target = target;
}

void GameCameraSystem::Reset(bool fastChangeOffset) {
  SetTarget(_startPoint, CameraFollowMode::LateFrame, true);
  // SetTarget has just started a slide of the offset; this call kills it and sets the final value.
  if (fastChangeOffset) SetCameraOffset(Offset(true), true);
}

Vec2 GameCameraSystem::Offset(bool usePlayerDeltaPosition) const {
  return _gameCameraConfig.DeltaPosition +
         (usePlayerDeltaPosition ? _gameCameraConfig.PlayerExtraDeltaPosition : Vec2(0));
}

void GameCameraSystem::SetCameraOffset(Vec2 offset, bool fastChangeOffset) {
  // A slide still running would go on writing FollowOffset and undo the new value.
  _changeOffsetTween.Kill();
  if (fastChangeOffset) {
    Rig().FollowOffset = offset;
  } else {
    _changeOffsetTween = Engine::TweenField(Rig(), Rig().FollowOffset, offset, _gameCameraConfig.ChangeOffsetDuration);
  }
}

void GameCameraSystem::CopyTarget(CameraFollowMode moment) {
  // With no target the follow object stays put, which leaves it free for the pan tween.
  if (_target && moment == _updateMethod) _targetForMovement->SetPosition(_target->Position());
}

void GameCameraSystem::ShakeCamera(CameraShakeReasonType reasonType) {
  // Ends the running shake first, so that its closing callback cannot silence the new one midway.
  _shakeTween.Complete();
  const CameraShakeConfigData* shake = _gameCameraConfig.GetCameraShakeConfigData(reasonType);
  Engine::CameraNoise* noise = _cameraView->Noise;
  if (!shake || !noise) return;

  noise->AmplitudeGain = shake->ShakeAmplitude;
  noise->FrequencyGain = shake->ShakeFrequency;
  _shakeTween = Engine::Sequence(*noise).AppendInterval(shake->ShakeDuration).AppendCallback([noise] {
    noise->AmplitudeGain = noise->FrequencyGain = 0;
  });
}

Engine::Task GameCameraSystem::MoveToPosition(Vec2 position, float speed, bool usePlayerDeltaPosition, bool onlyX) {
  // The follow object and the offset change together, so that the picture does not move until the pan does.
  const Vec2 offset = Offset(usePlayerDeltaPosition);
  // The rig stands at the follow object plus the offset, so subtracting the new offset gives the
  // point that keeps the picture still. With the rig at (10, 4) and an offset of (2, 1) the pan
  // starts from (8, 3).
  const Vec2 start = Rig().Owner().Position() - offset;
  SetTarget(nullptr, CameraFollowMode::LateFrame, usePlayerDeltaPosition);
  // SetTarget began an offset slide, which would shift the picture during the pan, so it is
  // replaced at once.
  SetCameraOffset(offset, true);
  _targetForMovement->SetPosition(start);

  if (onlyX) position.y = start.y;
  // Measured after the height is fixed: from (8, 3) to (20, 3) at speed 6 takes 12 / 6 = 2
  // seconds. A speed of 0 or less gives a duration of 0.
  const float duration = speed > 0 ? glm::distance(start, position) / speed : 0;
  _moveTween = Engine::TweenPosition(*_targetForMovement, position, duration).SetEase(Engine::Ease::Linear);
  return Common::MotionExtensions::ToTask(_moveTween);
}

void GameCameraSystem::ChangeOrthoSize(float deltaPercent) {
  _orthoSizeTween.Kill();
  // With the initial 15 and 5, a delta of 0 gives 15, 0.5 gives 17.5 and 1 gives 20. The value is
  // not clamped. A running return to the default size is killed first, or it would overwrite this
  // one.
  Rig().OrthoSize = _gameCameraConfig.OrthoSize + _gameCameraConfig.DeltaOrthoSize * deltaPercent;
}

void GameCameraSystem::SetDefaultOrthoSize() {
  _orthoSizeTween.Kill();
  _orthoSizeTween = Engine::TweenField(Rig(), Rig().OrthoSize, _gameCameraConfig.OrthoSize,
                                       _gameCameraConfig.OrthoSizeSetDefaultDuration);
}

void GameCameraSystem::ShowActivatedTrap(Traps::PhysicTrapView& trap) {
  // A trap that moves with the physics step must be copied in that step too; others are followed
  // once a frame.
  const bool isBody = trap.NeedFixedUpdatedToCameraFollow();
  SetTarget(&trap.Transform(), isBody ? CameraFollowMode::FixedStep : CameraFollowMode::LateFrame, false);
}

void GameCameraSystem::ShowComponentMoveLateUpdate(Engine::Object& target) {
  SetTarget(&target, CameraFollowMode::LateFrame, false);
}

void GameCameraSystem::ShowComponentMoveFixedUpdate(Engine::Component& target) {
  SetTarget(&target.Owner(), CameraFollowMode::FixedStep, false);
}

void GameCameraSystem::ShakeCameraByCharacterHit(bool isHeadshot) {
  ShakeCamera(isHeadshot ? CameraShakeReasonType::Headshot : CameraShakeReasonType::CharacterHit);
}

}  // namespace Core::Camera
