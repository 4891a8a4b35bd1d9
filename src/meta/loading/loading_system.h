/*
 * Starts the loading flow and keeps it in a scope of its own, so the flow belongs to this object.
 */
#pragma once

#include "common/screens/interfaces.h"
#include "engine/tasks/task.h"
#include "meta/loading/configs.h"
#include "meta/loading/interfaces.h"

namespace Meta::Loading {

class LoadingSystem : public ILoadingSystem {
 public:
  LoadingSystem(Common::IScreenManager& screenManager, const LoadingConfig& loadingConfig)
      : _screenManager(screenManager), _loadingConfig(loadingConfig) {}

  // Returns while loading is still under way.
  void Initialize() override { _flows.Own(LoadAsync()); }

 private:
  Engine::Task LoadAsync();

  Common::IScreenManager& _screenManager;
  // Read again after the flow's waits, so the config must outlive the flow.
  const LoadingConfig& _loadingConfig;
  Engine::Scope _flows;
};

}  // namespace Meta::Loading
