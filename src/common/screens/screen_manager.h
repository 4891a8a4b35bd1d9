/*
 * Declares the screen manager, whose state is two lists: the screens made and, among them, those
 * shown.
 */
#pragma once

#include "common/screens/configs.h"
#include "common/screens/interfaces.h"

namespace Common {

class ScreenManager : public IScreenManager {
 public:
  explicit ScreenManager(const ScreensConfig& screensConfig) : _screensConfig(screensConfig) {}

  const Screens& ScreenInstances() const override { return _screenInstances; }
  const Screens& ShownScreens() const override { return _currentScreens; }

  void Initialize(std::string_view canvasKey) override;

 private:
  BaseScreen* Get(Kind kind) override;
  BaseScreen* Show(Kind kind, bool showAsSingle, ScreenShowType showType) override;
  void Hide(Kind kind) override;

  void HideTop();
  void GrowFromZero(BaseScreen& screen) const;

  // Borrowed, so it must outlive the manager.
  const ScreensConfig& _screensConfig;
  // Hiding a screen does not remove it from here.
  Screens _screenInstances;
  Engine::Ref<Engine::Object> _canvasTransform;
  // Holds no screen twice: `Show` removes an earlier entry before it pushes.
  Screens _currentScreens;
};

}  // namespace Common
