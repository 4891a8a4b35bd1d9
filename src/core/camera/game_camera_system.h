/*
 * Declares the camera service of the battle, which is driven both by direct calls and by the
 * events it subscribes to on construction. Its state falls into two parts: what to look at, held
 * as references to scene objects, and four tweens that move the offset, the lens, the shake and
 * the pan independently. The scene references are empty until Initialize has run.
 */
#pragma once

#include "common/scene/interfaces.h"
#include "core/camera/configs.h"
#include "core/camera/game_camera_view.h"
#include "core/camera/interfaces.h"
#include "core/enemies/interfaces.h"
#include "core/players/interfaces.h"
#include "core/traps/interfaces.h"
#include "engine/tween/tween.h"

namespace Core::Camera {

/// The rig always follows one unseen object. That object copies the place of the current target, or is moved by a pan.
class GameCameraSystem : public IGameCameraSystem {
 public:
  GameCameraSystem(Common::IMainCamera& mainCamera, Traps::ITrapSystem& trapSystem, Enemies::IEnemySystem& enemySystem,
                   Players::IPlayerSystem& playerSystem, Common::IFrameCycle& frameCycle,
                   const GameCameraConfig& gameCameraConfig);

  void Initialize() override;
  void SetStartPoint(Engine::Object* startPoint) override;
  void SetTarget(Engine::Object* target, CameraFollowMode updateMethod, bool usePlayerDeltaPosition) override;
  void Reset(bool fastChangeOffset) override;
  void ShakeCamera(CameraShakeReasonType reasonType) override;
  Engine::Task MoveToPosition(Engine::Vec2 position, float speed, bool usePlayerDeltaPosition, bool onlyX) override;
  void ChangeOrthoSize(float deltaPercent) override;
  void SetDefaultOrthoSize() override;
  void Clear() override;

 private:
  // Dereferences the view without a check, so it may be used only after Initialize.
  Engine::VirtualCamera& Rig() const { return *_cameraView->Camera; }
  Engine::Vec2 Offset(bool usePlayerDeltaPosition) const;
  void SetCameraOffset(Engine::Vec2 offset, bool fastChangeOffset);
  // Acts only if the given moment equals _updateMethod.
  void CopyTarget(CameraFollowMode moment);

  void ShowActivatedTrap(Traps::PhysicTrapView& trap);
  void ShowComponentMoveLateUpdate(Engine::Object& target);
  void ShowComponentMoveFixedUpdate(Engine::Component& target);
  void ShakeCameraByExplosion() { ShakeCamera(CameraShakeReasonType::Explosion); }
  void ShakeCameraByCharacterHit(bool isHeadshot);

  Common::IMainCamera& _mainCamera;
  const GameCameraConfig& _gameCameraConfig;

  Engine::Ref<GameCameraView> _cameraView;
  // Follows _target by copying its position, and is moved by _moveTween while there is no target.
  Engine::Ref<Engine::Object> _targetForMovement;
  // Kept apart from _target so that Reset can return here after other objects were shown.
  Engine::Ref<Engine::Object> _startPoint;
  Engine::Ref<Engine::Object> _target;
  CameraFollowMode _updateMethod = CameraFollowMode::LateFrame;
  // Separate handles let one motion be stopped without touching the others, such as a zoom during
  // a shake.
  Engine::Tween _shakeTween, _changeOffsetTween, _orthoSizeTween, _moveTween;
};

}  // namespace Core::Camera
