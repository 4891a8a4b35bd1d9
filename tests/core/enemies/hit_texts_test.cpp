#include <filesystem>
#include <set>

#include "core/characters/character_panel.h"
#include "core/damage_texts/configs.h"
#include "core/enemies/configs.h"
#include "core/enemies/enemy_test.h"
#include "core/traps/base_trap_view.h"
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

/// Hits that come together, on one enemy or on a row of them close together: every text stands clear of the others,
/// and each "Headshot!" sits right over its own number, nearer to it than to any other text.
TEST_F(HitTexts, TextsThatComeTogetherStandApartAndAHeadshotSitsOverItsOwnNumber) {
  using Core::Characters::HitData;
  const HitData blast{.Damage = 11}, head{.Damage = 22, .BoneType = CharacterBoneType::Head};
  struct Case {
    std::string Name;
    std::vector<float> Enemies;
    std::vector<std::pair<int, HitData>> Hits;  // on which enemy, one a frame
    std::multiset<std::string> HeadshotNumbers;
  };
  const Case cases[] = {
      {"a blast and a headshot on one", {9}, {{0, blast}, {0, head}}, {"22"}},
      {"an arrow through a row",
       {9, 10.3f, 11.6f},
       {{0, head}, {1, {.Damage = 33, .BoneType = CharacterBoneType::Head}}, {2, blast}},
       {"22", "33"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    std::vector<EnemyRow> enemies;
    for (const float x : test.Enemies) enemies.push_back({"goblin", x});
    Start(enemies);
    for (const auto& [index, hit] : test.Hits) {
      Hit(hit, index);
      _game->Step();
    }
    _game->Wait(0.5f);

    struct Shown {
      std::string Text;
      Engine::Rect Ink;
    };
    std::vector<Shown> shown;
    for (const DamageTextPanel* text : Engine::Scenes::FindAll<DamageTextPanel>()) {
      shown.push_back({text->Owner().GetInChildren<Engine::Text>()->GetText(), InkOf(*text)});
    }
    ASSERT_EQ(shown.size(), test.Hits.size() + std::ranges::count(test.Hits, CharacterBoneType::Head,
                                                                  [](const auto& hit) { return hit.second.BoneType; }));
    // Those of one panel: a text's height sets the scale of the gaps.
    const float height = shown.front().Ink.Size().y;
    std::multiset<std::string> undersLabels;
    for (const Shown& label : shown) {
      for (const Shown& other : shown) {
        if (&label == &other) continue;
        EXPECT_FALSE(label.Ink.Overlaps(other.Ink)) << label.Text << " on " << other.Text;
      }
      if (label.Text != "Headshot!") continue;
      // The nearest text under the label, of those it overhangs, is its number, close under it.
      const Shown* under = nullptr;
      for (const Shown& other : shown) {
        const bool overhung = other.Ink.Max.x > label.Ink.Min.x && other.Ink.Min.x < label.Ink.Max.x;
        if (&other == &label || !overhung || other.Ink.Max.y > label.Ink.Min.y) continue;
        if (!under || other.Ink.Max.y > under->Ink.Max.y) under = &other;
      }
      ASSERT_NE(under, nullptr);
      EXPECT_LT(label.Ink.Min.y - under->Ink.Max.y, height / 4) << under->Text;
      for (const Shown& other : shown) {
        const bool overhangs = other.Ink.Max.x > label.Ink.Min.x && other.Ink.Min.x < label.Ink.Max.x;
        if (&other == &label || &other == under || !overhangs || other.Ink.Min.y < label.Ink.Max.y) continue;
        EXPECT_GT(other.Ink.Min.y - label.Ink.Max.y, height / 2) << other.Text << " is as close over it";
      }
      undersLabels.insert(under->Text);
    }
    EXPECT_EQ(undersLabels, test.HeadshotNumbers);
  }
}

/// The kills of one blast, one arrow or one charge make one series, named with its full count: an arrow that pierces
/// a row fells them a fifth of a second apart, a boar or a sphere as it reaches each, on the shipped layouts.
TEST(MultiKill, EverySeriesOfOneBlastArrowOrChargeIsNamedWithItsFullCount) {
  struct Series {
    std::string Name;
    std::vector<float> Enemies;
    std::vector<TrapRow> Traps;
    std::string Part;  // what to shoot: a trap's part, or nothing for a barrel; an arrow pierces at the first enemy
    std::vector<std::string> Buffs{};
  };
  const Series table[] = {
      {"a piercing arrow through a row", {11.8f, 15, 18.9f, 22.8f}, {}, "", {"skewer"}},
      {"a barrel under two", {9, 10, 16}, {{"barrel", 8}}, ""},
      {"the meadow's boar through its sixth wave", {11.8f, 15, 19.8f, 22.8f, 26.8f}, {{"boar", 6}}, "Bars"},
      {"the snow by night's boar through its last wave", {11.8f, 19.8f, 23.8f, 26, 28.5f}, {{"boar", 6}}, "Bars"},
      {"the desert's sphere through its second wave", {11.8f, 19.5f, 22, 26}, {{"spiky_sphere", 17.5f}}, "Rope"},
  };
  for (const Series& series : table) {
    SCOPED_TRACE(series.Name);
    WaveRow wave{.Traps = series.Traps};
    wave.Enemies.clear();
    for (const float x : series.Enemies) wave.Enemies.push_back({"goblin", x});
    auto game = BattleGame::InRun(
        {.Waves = {wave, {}},
         .Buffs = series.Buffs,
         .Health = 100'000,
         .Game = {.Patches = {{"configs/enemies/goblin", R"({"_enemyLevelConfigsData": [{"_health": 1}]})"}}}});
    const auto& names = *game.Services().Config.MultiKillCounterConfig;
    if (series.Traps.empty()) {
      game.ShootAt(game.Enemies().front().Head);
    } else if (series.Part.empty()) {
      game.ShootAt(game.Traps().front().At + Engine::Vec2(0, 0.6f));
    } else {
      const Engine::Object& part = *game.Services().Traps.Traps().front()->Owner().Find(series.Part);
      game.ShootAt(part.GetInChildren<Engine::Collider>()->Bounds().Center());
    }
    const std::size_t before = game.Enemies().size();
    std::multiset<int> named;  // the count of each name shown
    std::set<const DamageTextPanel*> seen;
    for (float waited = 0; waited < 8; waited += 1.0f / 60) {
      game.Step();
      for (const DamageTextPanel* text : Engine::Scenes::FindAll<DamageTextPanel>()) {
        const std::string shown = text->Owner().GetInChildren<Engine::Text>()->GetText();
        for (int count = 2; count <= 16; ++count) {
          const auto* row = names.GetDamageTextConfigData(count);
          if (row && row->Name == shown && seen.insert(text).second) named.insert(count);
        }
      }
    }
    const int felled = static_cast<int>(before - game.Enemies().size());
    ASSERT_GE(felled, 2);
    EXPECT_EQ(named, std::multiset<int>{felled});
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
