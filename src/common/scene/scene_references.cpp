/*
 * Declares the scene's tag components to the engine and finds the main camera by its key.
 */
#include "common/scene/scene_references.h"

#include "common/utils/lookup.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Common {

ENGINE_COMPONENT(CameraWithKey);
ENGINE_COMPONENT(CanvasWithKey);
ENGINE_COMPONENT(GameContainer);
ENGINE_COMPONENT(KeepAcrossScenes);

void MainCamera::Initialize(std::string_view cameraKey) {
  const auto cameras = Engine::Scenes::FindAll<CameraWithKey>();
  const CameraWithKey* found = FindRowOrLog(cameras, &SceneKey::Key, cameraKey, "Не найдена камера с ключом {0}");
  // A failed search also clears any camera found before, so `Camera()` does not keep returning the
  // old one.
  _camera = found ? found->Owner().Get<Engine::Camera>() : nullptr;
}

}  // namespace Common
