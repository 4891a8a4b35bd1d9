#include <filesystem>
#include <set>

#include "core/characters/character_panel.h"
#include "core/damage_texts/configs.h"
#include "core/enemies/configs.h"
#include "core/enemies/enemy_test.h"
#include "engine/ui/text.h"

namespace Testing {
namespace {

using Core::Characters::CharacterBoneType;
using Core::DamageTexts::DamageTextPanel;

using HitTexts = EnemyTest;

/// The enemies of the catalogue by the names of their config files.
std::vector<std::string> EveryKind() {
  const TestGame game;
  std::vector<std::string> kinds;
  for (const auto* config : game.Services().Config.EnemiesConfig->EnemyConfigs) {
    kinds.push_back(std::filesystem::path(config->AssetPath()).stem());
  }
  return kinds;
}

/// The letters of a text where they are drawn.
Engine::Rect InkOf(const DamageTextPanel& panel) {
  const Engine::Text& label = *panel.Owner().GetInChildren<Engine::Text>();
  const Engine::Affine world = label.Owner().World();
  return {world.Point(label.InkRect().Min), world.Point(label.InkRect().Max)};
}

/// A panel where it is drawn: the bar, its badge and the statuses over it.
Engine::Rect DrawnRect(const Core::Characters::CharacterPanel& panel) {
  const Engine::Vec2 lift(0, panel.Lift());
  const Engine::Rect rest = panel.Footprint();
  return {rest.Min + lift, rest.Max + lift};
}

/// Texts start at one height over every character's feet, so it is the tallest panel that sets it: each kind is tried
/// at its own size and at a boss's, stunned so that its statuses show, and knocked back so that its panel rises.
TEST_F(HitTexts, AHeadshotAndItsNumberStandClearOfThePanelOfEveryKindAndOfABoss) {
  const Core::Characters::HitData headshot{.Damage = 10,
                                           .BoneType = CharacterBoneType::Head,
                                           .StunDuration = 1,
                                           .IsCrit = true,
                                           .KnockbackChance = 1,
                                           .KnockbackDistance = 2};
  const std::vector<std::string> kinds = EveryKind();
  for (const bool isBoss : {false, true}) {
    for (const std::string& kind : kinds) {
      SCOPED_TRACE(kind + (isBoss ? " as a boss" : ""));
      Start({{kind, 9, 9, isBoss}});
      Hit(headshot);

      float closest = FLT_MAX;  // from a text's letters down to the top of the panel
      std::set<std::string> seen;
      do {
        _game->Step();
        const Engine::Rect panel = DrawnRect(*View().CharacterPanel);
        for (const DamageTextPanel* text : Engine::Scenes::FindAll<DamageTextPanel>()) {
          if (text->CanvasGroup->Alpha <= 0) continue;
          seen.insert(text->Owner().GetInChildren<Engine::Text>()->GetText());
          closest = std::min(closest, InkOf(*text).Min.y - panel.Max.y);
        }
      } while (!Engine::Scenes::FindAll<DamageTextPanel>().empty());

      EXPECT_EQ(seen.size(), 2u);
      EXPECT_TRUE(seen.contains("Headshot!"));
      EXPECT_GT(closest, 0);
    }
  }
}

/// The camera follows the arrow, then the enemy who is left, and comes home; it never waits for the name, which comes a
/// little after the last kill. The name of a series is seen whole, on every shape of screen, whether the two fall
/// before the hero or out of his sight.
TEST(MultiKill, TheNameOfTwoFelledByABarrelIsSeenWholeForASecond) {
  const WaveRow waves[] = {
      {.Enemies = {{"goblin", 9}, {"goblin", 10}, {"orc", 16}}, .Traps = {{"barrel", 8}}},
      {.Enemies = {{"goblin", 15.6f}, {"goblin", 16.8f}, {"orc", 22}}, .Traps = {{"barrel", 14.4f}}},
  };
  for (const WaveRow& wave : waves) {
    for (const glm::ivec2 size :
         {glm::ivec2(334, 780), glm::ivec2(360, 780), glm::ivec2(439, 780), glm::ivec2(585, 780)}) {
      SCOPED_TRACE(fmt::format("barrel at {}, {}x{}", wave.Traps.front().X, size.x, size.y));
      auto game = BattleGame::InRun(
          {.Waves = {wave, {}},
           .Health = 100'000,
           .Game = {.Patches = {{"configs/enemies/goblin", R"({"_enemyLevelConfigsData": [{"_health": 1}]})"}},
                    .Size = size}});
      const std::string name = game.Services().Config.MultiKillCounterConfig->GetDamageTextConfigData(2)->Name;
      const auto shown = [&]() -> const DamageTextPanel* {
        for (const DamageTextPanel* text : Engine::Scenes::FindAll<DamageTextPanel>()) {
          if (text->Owner().GetInChildren<Engine::Text>()->GetText() == name) return text;
        }
        return nullptr;
      };
      game.ShootAt(game.Traps().at(0).At + Engine::Vec2(0, 0.6f));
      ASSERT_TRUE(game.WaitUntil([&] { return shown() != nullptr; }, 5));

      float seen = 0;  // seconds whole on the screen, and not yet faded
      for (; shown(); game.Step()) {
        const Engine::Rect ink = InkOf(*shown()), view = game.View();
        if (view.Contains(ink.Min) && view.Contains(ink.Max) && shown()->CanvasGroup->Alpha > 0.5f) seen += 1.0f / 60;
      }
      EXPECT_GE(seen, 1);
    }
  }
}

}  // namespace
}  // namespace Testing
