// Any text, taken for a picture, a template or any kind of config, is either read or refused with an `AssetError`.

#include <cstdint>

#include "app/game_settings_config.h"
#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/svg_file.h"
#include "engine/assets/template_builder.h"
#include "engine/platform/window.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using namespace Engine;

template <class... Configs>
constexpr std::array FactoriesOf{&Detail::MakeConfig<Configs>...};

constexpr auto ConfigKinds =
    FactoriesOf<App::GameSettingsConfig, SkeletonData, Common::ScreensConfig, Core::Buffs::BuffConfig,
                Core::Buffs::BuffsConfig, Core::Camera::GameCameraConfig, Core::Characters::CharactersConfig,
                Core::Effects::EffectsConfig, Core::Enemies::EnemyConfig, Core::GameLoop::GameLoopConfig,
                Core::GameLoop::LocationConfig, Core::Players::PlayerConfig, Core::Shooting::ShootingConfig,
                Core::Traps::TrapConfig, Meta::Sounds::SoundsOptionsConfig, Meta::Tutorial::TutorialConfig,
                Meta::Upgrades::UpgradesConfig>;

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const AssetError&) {
    // Refusing is fine.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the text refers to is loaded once for many runs; a new application then frees what the runs have added.
  static std::optional<Application> application;
  static int runs = 0;
  if (runs++ % 5000 == 0) application.emplace(ApplicationOptions{.AssetsFolder = ProgramFolder() / "assets"});

  const std::string text(reinterpret_cast<const char*>(data), size);
  Try([&] { SvgFile(text).Parts("fuzz"); });
  Try([&] { TemplateBuilder::Build({"fuzz", AssetStore::Get().ParseTemplate(text, "fuzz.json"), nullptr}); });
  Try([&] {
    const AssetNode::Pointer root = ParseAsset(text, "fuzz.json");
    for (const Detail::ConfigFactory kind : ConfigKinds) {
      AssetReader in(*root);
      Try([&] { AssetStore::Get().AddConfig(in, kind); });
    }
  });
  return 0;
}
