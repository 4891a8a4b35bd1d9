// Any text, taken for a picture, a template or any kind of config, is either read or refused with an `AssetError`.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/game_settings_config.h"
#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/svg_file.h"
#include "engine/assets/template_builder.h"
#include "engine/core/random.h"
#include "engine/physics/physics_config.h"
#include "engine/platform/window.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using namespace Engine;

template <class... Configs>
constexpr std::array FactoriesOf{&Detail::MakeConfig<Configs>...};

constexpr auto ConfigKinds =
    FactoriesOf<App::GameSettingsConfig, SkeletonData, PhysicsConfig, Common::ScreensConfig, Core::Buffs::BuffConfig,
                Core::Buffs::BuffsConfig, Core::Camera::GameCameraConfig, Core::Characters::CharactersConfig,
                Core::Effects::EffectsConfig, Core::Enemies::EnemyConfig, Core::GameLoop::GameLoopConfig,
                Core::GameLoop::LocationConfig, Core::Players::PlayerConfig, Core::Shooting::ShootingConfig,
                Core::Traps::TrapConfig, Meta::Sounds::SoundsOptionsConfig, Meta::Tutorial::TutorialConfig,
                Meta::Upgrades::UpgradesConfig, Core::CharacterStatuses::CharacterStatusesConfig,
                Core::DamageTexts::DamageTextConfig, Core::DamageTexts::MultiKillCounterConfig,
                Core::Enemies::EnemiesConfig, Core::Players::PlayersConfig, Core::Traps::TrapsConfig,
                Meta::MenuLoop::HeroesConfig, Meta::PlayerInfo::PlayerInfoConfig>;

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const AssetError&) {
    // Refusing is fine.
  }
}

using Json = nlohmann::ordered_json;

void ListValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& child : json) ListValues(child, values);
}

/// Swaps one value for another of the document's or for an awkward one.
void ChangeOneValue(Json& document, RandomStream dice) {
  static const Json awkward = Json::parse(
      R"([null, null, 0, -1, 1e9, -1e9, 1e-30, 2147483647, "", ".", "/", "#", [], {}, [[]], [{}], [0, 0]])");
  std::vector<Json*> values;
  ListValues(document, values);
  const auto anyOf = [&dice](const auto& list) { return list[dice.Index(static_cast<int>(list.size()))]; };
  const Json replacement = dice.Value() < 0.5f ? anyOf(awkward) : *anyOf(values);
  *anyOf(values) = replacement;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Most changes to the bytes only break the JSON, and never reach a `Read`; so every other change keeps it whole.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth < 32; };
  if (Json document = Json::parse(data, data + size, isShallow, false); seed % 2 == 0 && document.is_structured()) {
    ChangeOneValue(document, RandomStream(seed));
    if (const std::string text = document.dump(); text.size() <= maxSize) {
      std::ranges::copy(text, data);
      return text.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the text refers to is loaded once for many runs; a new application then frees what the runs have added.
  static std::optional<Application> application;
  static int runs = 0;
  if (runs++ % 5000 == 0) application.emplace(ApplicationOptions{.AssetsFolder = ProgramFolder() / "assets"});

  const std::string text(reinterpret_cast<const char*>(data), size);
  Try([&] { SvgFile(text).Parts("fuzz"); });
  Try([&] {
    TemplateAsset asset{"fuzz", AssetStore::Get().ParseTemplate(text, "fuzz.json"), nullptr, {}};
    TemplateBuilder::Prepare(asset);
  });
  Try([&] {
    const AssetNode::Pointer root = ParseAsset(text, "fuzz.json");
    for (const Detail::ConfigFactory kind : ConfigKinds) {
      AssetReader in(*root);
      Try([&] { AssetStore::Get().AddConfig(in, kind); });
    }
  });
  return 0;
}
