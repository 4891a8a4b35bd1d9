/*
 * Reads the camera's follow, lens and shake settings from asset data and finds the shake settings
 * for a given reason.
 */
#include "core/camera/configs.h"

#include "common/utils/lookup.h"
#include "core/camera/game_camera_view.h"

namespace Core::Camera {

void CameraShakeConfigData::Read(Engine::AssetReader& in) {
  in("_reasonType", ReasonType);
  in("_shakeDuration", ShakeDuration);
  in("_shakeAmplitude", ShakeAmplitude);
  in("_shakeFrequency", ShakeFrequency);
}

void GameCameraConfig::Read(Engine::AssetReader& in) {
  in("_damping", Damping);
  in("_deltaPosition", DeltaPosition);
  in("_playerExtraDeltaPosition", PlayerExtraDeltaPosition);
  in("_changeOffsetDuration", ChangeOffsetDuration);
  in("_orthoSize", OrthoSize);
  in("_deltaOrthoSize", DeltaOrthoSize);
  in("_orthoSizeSetDefaultDuration", OrthoSizeSetDefaultDuration);
  // The key has to match the asset letter for letter, so change it only together with the asset.
  in("_gameCamearViewTemplate", GameCameraViewTemplate);
  in("_cameraShakeConfigsData", _cameraShakeConfigsData);
}

// A reason without a row is logged, and ShakeCamera takes the null result as no shake.
const CameraShakeConfigData* GameCameraConfig::GetCameraShakeConfigData(CameraShakeReasonType type) const {
  return Common::FindRowOrLog(_cameraShakeConfigsData, &CameraShakeConfigData::ReasonType, type,
                              "Не удалось получить данные конфига тряски камеры с типом {0}");
}

}  // namespace Core::Camera
