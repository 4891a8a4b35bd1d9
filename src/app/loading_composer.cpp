/*
 * Runs the loading scene: loads its settings and makes its two services as the object is created,
 * then begins the load on start.
 */
#include <optional>

#include "app/initializers.h"
#include "common/screens/screen_manager.h"
#include "meta/loading/loading_system.h"

namespace App {
namespace {

constexpr std::string_view LoadingSettingsConfigPath = "Configs/LoadingSettingsConfig";

struct LoadingSettingsConfig : Engine::Config {
  const Common::ScreensConfig* ScreensConfig = nullptr;
  const Meta::Loading::LoadingConfig* LoadingConfig = nullptr;

  void Read(Engine::AssetReader& in) override {
    in("_screensConfig", ScreensConfig);
    in("_loadingConfig", LoadingConfig);
  }
};

/// On the loading scene's root: owns that scene's services, and starts the load.
class LoadingComposer : public Engine::Component {
 public:
  void OnCreate() override {
    const auto& settings = Engine::LoadConfig<LoadingSettingsConfig>(LoadingSettingsConfigPath);
    _screenManager.emplace(*settings.ScreensConfig);
    _loadingSystem.emplace(*_screenManager, *settings.LoadingConfig);
  }

  // A temporary is enough here: this initializer only passes the call on and owns no flow, unlike
  // the game scene's.
  void Start() override { LoadingInitializer(*_loadingSystem).Initialize(); }

 private:
  // Optional because their configs are not loaded until `OnCreate`. The loading system is given
  // the screen manager, so it is declared second and destroyed first.
  std::optional<Common::ScreenManager> _screenManager;
  std::optional<Meta::Loading::LoadingSystem> _loadingSystem;
};

ENGINE_COMPONENT(LoadingComposer);

}  // namespace
}  // namespace App
