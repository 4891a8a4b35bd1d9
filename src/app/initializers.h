#pragma once

#include "engine/tasks/task.h"
#include "meta/loading/interfaces.h"
#include "meta/menu_loop/interfaces.h"

// What each scene does first, once its services are made.

namespace App {

class LoadingInitializer {
 public:
  explicit LoadingInitializer(Meta::Loading::ILoadingSystem& loadingSystem) : _loadingSystem(loadingSystem) {}

  void Initialize() { _loadingSystem.Initialize(); }

 private:
  Meta::Loading::ILoadingSystem& _loadingSystem;
};

class GameInitializer {
 public:
  explicit GameInitializer(Meta::MenuLoop::IMenuLoopSystem& menuLoopSystem) : _menuLoopSystem(menuLoopSystem) {}

  /// Nobody waits for the menu's start, so it belongs to this.
  void Initialize() { _flows.Own(_menuLoopSystem.InitializeAsync()); }

 private:
  Meta::MenuLoop::IMenuLoopSystem& _menuLoopSystem;
  Engine::Scope _flows;
};

}  // namespace App
