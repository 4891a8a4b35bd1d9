#include <filesystem>
#include <set>

#include "core/characters/character_panel.h"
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

}  // namespace
}  // namespace Testing
