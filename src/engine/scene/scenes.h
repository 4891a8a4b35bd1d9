#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"

/// A scene is a template under "scenes/" that is loaded beside those already there.
namespace Engine::Scenes {

/// The scene comes to life at the start of the next frame. If its assets are broken, the application logs the one
/// error and fails.
Task LoadAsync(std::string name);
Task UnloadAsync(std::string name);
int LoadedCount();

/// The object above all scenes and all objects that have no parent.
Object& Root();

/// Every live `T` there is, in the order of the tree. It looks at everything, so it is for start-up and tools.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  Root().ForEach<T>([&](T& component) {
    if (component.IsLive()) found.push_back(&component);
  });
  return found;
}

template <class T>
T* FindFirst() {
  const std::vector<T*> found = FindAll<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine::Scenes
