#pragma once

#include "engine/render/camera_rig.h"

namespace Core::Camera {

/// The parts of the scene's camera rig, gathered in one place by the camera service.
class GameCameraView : public Engine::Component {
 public:
  Engine::Ref<Engine::VirtualCamera> Camera;
  Engine::Ref<Engine::CameraBrain> Brain;
  Engine::Ref<Engine::CameraNoise> Noise;
};

}  // namespace Core::Camera
