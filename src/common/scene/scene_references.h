#pragma once

#include <string>

#include "common/scene/interfaces.h"
#include "engine/scene/object.h"

namespace Common {

/// Tags an object of a scene, so that a service can find it.
class SceneKey : public Engine::Component {
 public:
  std::string Key;

  void Read(Engine::AssetReader& in) override { in("_key", Key); }
};

class CameraWithKey : public SceneKey {
 public:
  static constexpr std::string_view LoadingSceneCameraKey = "LoadingSceneCameraKey";
  static constexpr std::string_view GameSceneCameraKey = "GameSceneCameraKey";
};

class CanvasWithKey : public SceneKey {
 public:
  static constexpr std::string_view LoadingSceneCanvasKey = "LoadingSceneCanvasKey";
  static constexpr std::string_view GameSceneCanvasKey = "GameSceneCanvasKey";
};

class MainCamera : public IMainCamera {
 public:
  Engine::Camera* Camera() const override { return _camera; }
  void Initialize(std::string_view cameraKey) override;

 private:
  Engine::Ref<Engine::Camera> _camera;
};

class GameContainer : public Engine::Component, public IGameContainer {
 public:
  Engine::Object& Container() const override { return Owner(); }
};

/// Takes its object out of its scene, so that it survives that scene's unloading.
class KeepAcrossScenes : public Engine::Component {
 public:
  void OnCreate() override { Owner().SetParent(nullptr); }
};

}  // namespace Common
