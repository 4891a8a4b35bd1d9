#pragma once

#include <array>
#include <map>

#include "engine/core/module.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace Engine {

/// Owns every living object, makes the calls of their life cycle, and loads and unloads scenes.
class Stage : public Module<Stage> {
 public:
  Stage();
  ~Stage();

  Object& Root() { return *_root; }
  Object& BringToLife(std::unique_ptr<Object> object, Object* parent, std::optional<Vec2> position);
  void Doom(Object& object) { _doomedObjects.emplace_back(&object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(&component); }
  /// Tells a component if it has become live, or stopped being so, since it was last told.
  void Notify(Component& component);

  Task LoadScene(std::string name);
  Task UnloadScene(const std::string& name);
  int SceneCount() const { return static_cast<int>(_scenes.size()); }

  // The steps of a frame.
  /// Throws `AssetError`.
  void OpenScenes();
  void RunStarts();
  void Run(Phase phase, float deltaTime);
  void DestroyDoomed();

  void ChangeFocus(bool hasFocus);
  void DestroyAll();
  int ObjectCount() const;

 private:
  struct SceneLoad {
    std::string Name;
    TaskSource Done;
  };

  static constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Layout) + 1;

  void Create(Object& object);
  void Bury(Object& object);
  void Enlist(Component& component);
  void DropDormant(std::size_t phase);

  std::unique_ptr<Object> _root;
  std::array<std::vector<Component*>, PhaseCount> _byPhase;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<SceneLoad> _sceneLoads;
  std::map<std::string, Ref<Object>> _scenes;
};

}  // namespace Engine
