#pragma once

#include <vector>

#include "core/camera/interfaces.h"
#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Core::Camera {

class GameCameraView;

/// One kind of camera shake.
struct CameraShakeConfigData {
  CameraShakeReasonType ReasonType = CameraShakeReasonType::None;
  float ShakeDuration = 0.5f;  // seconds
  float ShakeAmplitude = 1;
  float ShakeFrequency = 1;

  void Read(Engine::AssetReader& in);
};

struct GameCameraConfig : Engine::Config {
  float Damping = 0.7f;                      // seconds to catch up with the target
  Engine::Vec2 DeltaPosition{0};             // from the target to the middle of the picture
  Engine::Vec2 PlayerExtraDeltaPosition{0};  // added while it rests on the hero
  float ChangeOffsetDuration = 0.3f;
  float OrthoSize = 15;      // half the height of the view
  float DeltaOrthoSize = 5;  // added at full draw
  float OrthoSizeSetDefaultDuration = 0.8f;
  Engine::Template<GameCameraView> GameCameraViewTemplate;

  void Read(Engine::AssetReader& in) override;

  const CameraShakeConfigData* GetCameraShakeConfigData(CameraShakeReasonType type) const;

 private:
  std::vector<CameraShakeConfigData> _cameraShakeConfigsData;
};

}  // namespace Core::Camera
