// The shipped assets as a whole: all of them load, all of them are used, and no table lacks a row.

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/game_settings_config.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/ogg_info.h"
#include "engine/audio/speaker.h"
#include "engine/render/bitmap.h"
#include "support/test_game.h"

namespace App {
namespace {

using testing::IsEmpty;

// Each test gets a freshly started game with the real assets, since the fixture is built anew for
// every test.
class Assets : public testing::Test {
 protected:
  /// Every file below a folder of the assets, by its path from the assets folder.
  std::set<std::string> Files(const std::string& folder = "") const {
    std::set<std::string> files;
    // An empty folder name leaves the assets folder itself, so the default walks the whole tree.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Game.Options().Assets / folder)) {
      if (entry.is_regular_file())
        files.insert(entry.path().lexically_relative(Game.Options().Assets).generic_string());
    }
    return files;
  }

  Testing::TestGame Game{{.Cheats = true}};
  // Declared after Game because members are built in order: the game must be up before a config is
  // loaded.
  const GameSettingsConfig& Settings = Engine::LoadConfig<GameSettingsConfig>("configs/GameSettingsConfig");
};

/// `find` must have a row for each member of the enum but `None` and those left out.
template <class Enum, class Find>
void ExpectRows(Find find, std::initializer_list<Enum> leftOut = {}) {
  // Starts at 1 to pass over None, and casts the index straight to the enum. This holds only while
  // the members count up from 0 without gaps.
  for (std::size_t index = 1; index < Engine::EnumNames<Enum>.size(); ++index) {
    const auto member = static_cast<Enum>(index);
    if (std::ranges::count(leftOut, member) == 0) {
      // An expectation, not an assertion, so one run lists every missing row.
      EXPECT_TRUE(find(member)) << "no row for " << Engine::EnumName(member);
    }
  }
}

// Adapts a config's own lookup method to the predicate form above. Enum is deduced from the
// method's parameter, so callers name just the config and the method, and a null result counts as
// a missing row.
template <class Config, class Row, class Enum>
void ExpectRows(const Config* config, const Row* (Config::*find)(Enum) const,
                std::initializer_list<Enum> leftOut = {}) {
  ExpectRows<Enum>([&](Enum member) { return (config->*find)(member) != nullptr; }, leftOut);
}

TEST_F(Assets, EveryEnumMemberHasItsRow) {
  using namespace Core;
  ExpectRows(Settings.SoundsOptionsConfig, &Meta::Sounds::SoundsOptionsConfig::GetSoundOptionsConfigData);
  ExpectRows(Settings.EffectsConfig, &Effects::EffectsConfig::GetEffectConfigData);
  ExpectRows(Settings.CharacterStatusesConfig,
             &CharacterStatuses::CharacterStatusesConfig::GetCharacterStatusConfigData,
             {CharacterStatuses::CharacterStatusType::Shield});  // nothing sets it
  ExpectRows(Settings.DamageTextConfig, &DamageTexts::DamageTextConfig::GetDamageTextConfigData);
  ExpectRows(Settings.CharactersConfig, &Characters::CharactersConfig::GetCharacterAnimationConfigData);
  ExpectRows(Settings.BuffsConfig, &Buffs::BuffsConfig::GetBuffRarityConfigData);
  ExpectRows(Settings.TrapsConfig, &Traps::TrapsConfig::GetTrapConfig);
  ExpectRows(Settings.EnemiesConfig, &Enemies::EnemiesConfig::GetEnemyConfig);
  ExpectRows(Settings.PlayersConfig, &Players::PlayersConfig::GetPlayerConfig);
  ExpectRows(Settings.UpgradesConfig, &Meta::Upgrades::UpgradesConfig::GetUpgradeConfigData);
  ExpectRows(Settings.GameLoopConfig, &GameLoop::GameLoopConfig::GetRewardConfig);
  ExpectRows(Settings.GameLoopConfig, &GameLoop::GameLoopConfig::GetDifficultyConfig);
  ExpectRows(Settings.GameCameraConfig, &Camera::GameCameraConfig::GetCameraShakeConfigData);
  ExpectRows(Settings.TutorialConfig, &Meta::Tutorial::TutorialConfig::GetPointerActionConfigData,
             {Meta::Tutorial::PointerActionType::Idle});  // it stands still
  ExpectRows(Settings.CurrenciesConfig, &Meta::Currencies::CurrenciesConfig::GeCurrencyConfig,
             {Meta::Currencies::CurrencyType::Hard});  // nothing pays or costs it
  // Buffs are searched by hand in their list: at least one buff must exist for each type, and
  // several may share it.
  ExpectRows<Buffs::BuffType>([this](Buffs::BuffType type) {
    return std::ranges::any_of(Settings.BuffsConfig->BuffConfigs,
                               [type](const Buffs::BuffConfig* buff) { return buff->BuffTypeData.BuffType == type; });
  });
}

TEST_F(Assets, EveryFileIsUsed) {
  // Works by elimination: starts from all files on disk and strikes out what the app reports as
  // used, so a failure prints the leftovers by path.
  std::set<std::string> unused = Files();
  unused.erase("art/ui/window_icon.svg");  // only a real window asks for it

  for (const std::string& file : Game.App().UsedAssetFiles()) unused.erase(file);

  EXPECT_THAT(unused, IsEmpty());
}

// A template that is only ever extended need not be whole by itself, and is made as a part of the others.
TEST_F(Assets, EveryTemplateComesToLifeAndGoesWithoutAnError) {
  // Taken before the loop and compared after it, so a copy that leaves a child object behind shows
  // up as a higher count.
  const int objects = Game.App().Live().Objects;
  int made = 0;
  for (const auto& [path, asset] : Engine::AssetStore::Get().Templates()) {
    if (path.starts_with("scenes/")) continue;  // they made the game that is running
    const auto copy = Engine::Template<>(asset).Instantiate();
    copy->Destroy();
    // A frame runs before the errors are read, so that what the copy reports while coming or going
    // is blamed on this path. The assertion then stops at the first bad template, as later ones
    // could not be told apart from it.
    Game.Step();
    ++made;
    ASSERT_THAT(Game.Errors(), IsEmpty()) << path;
  }

  // Without this an empty template list would let the test pass.
  EXPECT_GT(made, 0);
  EXPECT_EQ(Game.App().Live().Objects, objects);
}

TEST_F(Assets, EverySpriteDrawsSomething) {
  constexpr float LongSide = 96;  // pixels
  ASSERT_THAT(Engine::AssetStore::Get().Sprites(), testing::Not(IsEmpty()));
  for (const Engine::SpriteAsset& sprite : Engine::AssetStore::Get().Sprites()) {
    // Scales the longer side to 96 pixels whatever the sprite's shape: one of 192 by 48 gets a
    // scale of 0.5.
    const Engine::Bitmap bitmap = Engine::Rasterize(sprite, LongSide / std::max(sprite.Size.x, sprite.Size.y));
    EXPECT_TRUE(std::ranges::any_of(bitmap.Pixels, [](Engine::Bitmap::Pixel pixel) { return pixel.A > 0; }))
        << sprite.Name;
  }
}

TEST_F(Assets, EveryClipDecodesToItsWholeLengthAndIsHeard) {
  // The decoder is handed references to the recordings and fills them while the loop goes on. A
  // map keeps its elements in place as more are added, which a vector would not. It is declared
  // before the speaker and so is destroyed after it.
  std::map<std::string, Engine::Recording> recordings;
  // SDL's dummy driver needs no sound card. It has to be chosen before the speaker opens.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speaker = Engine::Speaker::Open();
  ASSERT_TRUE(speaker);
  // All clips are handed over first and awaited afterwards, so the waits can overlap.
  for (const std::string& file : Files("sounds")) {
    const std::string path = (Game.Options().Assets / file).string();
    speaker->Decode(path, recordings[path], false);
  }

  for (const auto& [path, recording] : recordings) {
    while (!recording.IsReady) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double seconds = static_cast<double>(recording.Samples.size()) / Engine::Mixer::Rate;
    // The length measured from decoded samples is checked against what the file says of itself, so
    // a clip cut short by more than a hundredth of a second fails.
    EXPECT_NEAR(seconds, Engine::ReadOggInfo(path).value_or(Engine::OggInfo{}).Seconds, 0.01) << path;
    // A clip of the right length may still be silent; one sample above 1000 is enough to count as
    // heard.
    EXPECT_TRUE(std::ranges::any_of(recording.Samples, [](int sample) { return sample > 1000; })) << path;
  }
}

}  // namespace
}  // namespace App
