/*
 * Drives a headless game through eight tours, pausing at named stops where the caller's `look`
 * measures or draws the screen. A tour builds its own game or games from options, moves on by
 * button names, and lets the game run for a while before it looks. No state passes from one tour
 * to the next, but within a tour the order matters, since a button can be pressed only while its
 * screen is up. A button or text that does not turn up throws, which ends the tour. ScreenTours
 * pairs the walks with their names for callers.
 */
#include "support/screen_tours.h"

#include <stdexcept>

#include "core/buffs/choose_buff_screen.h"
#include "engine/scene/scenes.h"
#include "meta/menu_loop/upgrades/upgrades_screen.h"
#include "support/newcomer.h"

namespace Testing {
namespace {

using namespace Core::Storage;
using Core::GameLoop::RewardType;
using Core::Players::PlayerType;

// `Veteran` casts 1 to 9 to PlayerType, and `Heroes` taps the element buttons 0 to 8, so both have
// to reach this far.
constexpr int HeroCount = 9;
// Amounts are shortened, so the widest are not the greatest.
constexpr int WidestAmount = 888'800;
constexpr int WidestHealth = 8'800;

// The wait lets the screen settle before the next look or press. `index` picks among the reachable
// buttons of that name, counted from 0.
void Press(TestGame& game, std::string_view button, int index = 0) {
  game.TapButton(button, index);
  game.Wait(0.6f);
}

// Matches any part of a shown text. Running out of time throws, so a tour never goes on to look at
// the wrong screen.
void WaitFor(TestGame& game, std::string_view text) {
  if (!game.WaitUntil([&] { return game.Shows(text); })) throw std::runtime_error(fmt::format("no \"{}\"", text));
}

/// A fixture's ground is bare, which would make for dull pictures.
GameOptions InTheMeadow(GameOptions options) {
  // Replaces any patch already given for this path and keeps the others. The options are a copy,
  // so the caller's stay as they were.
  options.Patches["configs/locations/fixture"] = R"({"_terrainConfig": "configs/terrains/meadow"})";
  return options;
}

// The entry for hero n lies at index n - 1, which `Heroes` relies on when it alters single
// entries.
GameOptions Veteran(glm::ivec2 size) {
  AllPlayerStorageData heroes;
  for (int hero = 1; hero <= HeroCount; ++hero) {
    heroes.PlayerStoragesData.push_back({static_cast<PlayerType>(hero), 9, 9999, true});
  }
  return {.Progress = MetaStorageData{.SoftCurrencyAmount = WidestAmount, .PlayerLevel = 20},
          .Heroes = heroes,
          .Size = size};
}

// Without `WaitsForLoading = false` the constructor would return only after the loading screen had
// gone, and there would be nothing left to look at.
void Loading(glm::ivec2 size, const Look& look) {
  TestGame game({.Size = size, .WaitsForLoading = false});
  game.Step();
  look(game, "start");
  WaitFor(game, "100%");
  look(game, "end");
}

void Hints(glm::ivec2 size, const Look& look) {
  Newcomer game({.TutorialComplete = false, .Size = size});
  game.Thinking = 3;
  auto unseen = game.Services().Config.TutorialConfig->StepConfigs;

  // Some hints come and go by themselves, so each is caught in the frame of its last letter.
  game.AfterStep = [&] {
    for (const Engine::Text* text : Engine::Scenes::FindAll<Engine::Text>()) {
      // The whole text has to match, so a hint that is still being typed is passed over. `unseen`
      // is a copy of the list, so erasing from it leaves the game's own steps alone and keeps a
      // hint from being looked at again in the next frame.
      const auto hint = std::ranges::find(unseen, text->GetText(), &Meta::Tutorial::TutorialStepConfig::Text);
      if (hint == unseen.end()) continue;
      look(game, std::to_string((*hint)->Sequence));
      unseen.erase(hint);
    }
  };
  game.FinishTutorial();
  if (!unseen.empty()) throw std::runtime_error("a hint was never typed to its end: " + unseen.front()->Text);
}

void Battle(glm::ivec2 size, const Look& look) {
  GameOptions options = InTheMeadow(Veteran(size));
  options.Cheats = true;
  auto game = BattleGame::InRun({.Waves = {{}, {}}, .Health = WidestHealth, .Damage = WidestAmount, .Game = options});
  game.Services().CoreGameCurrency.AddCurrency(WidestHealth);
  game.Wait(2);
  look(game, "turn");

  Press(game, "SettingsButton");
  look(game, "settings");
  Press(game, "CloseButton");
  Press(game, "SwitchShownCheatsPanel");
  look(game, "cheats");
  Press(game, "SwitchShownCheatsPanel");

  // The bow is held drawn during the look and let go after it. The turn has to come back before
  // the next draw.
  for (const float angle : {-168.0f, 40.0f}) {
    game.Draw({angle, 1});
    look(game, fmt::format("aim_{}", angle));
    game.Up();
    game.WaitForTurn();
    game.Wait(1);
  }

  game.FightWave();
  game.Wait(1);
  // Tapped without the pause in `Press`, so that `WaitFor` watches from the start and a short
  // banner is not missed.
  game.TapButton("CloseButton");
  WaitFor(game, "Boss wave");
  look(game, "boss_banner");
}

void Shop(glm::ivec2 size, const Look& look) {
  auto game = BattleGame::InRun(
      {.Waves = {{.Reward = WidestHealth}, {}}, .Damage = WidestAmount, .Game = InTheMeadow({.Size = size})});
  game.FightWave();
  game.Wait(1);

  // The shop draws at random, so its first card is made to show each offer in turn.
  const auto& catalogue = *game.Services().Config.BuffsConfig;
  // The shop has to be open by now, since the screen found is used at once. The reference holds
  // only while that screen lives.
  auto& card = *Engine::Scenes::FindFirst<Core::Buffs::ChooseBuffScreen>()->BuffPanels.front();
  for (const Core::Buffs::BuffConfig* buff : catalogue.BuffConfigs) {
    const auto& rarity = *catalogue.GetBuffRarityConfigData(buff->BuffRarityType);
    card.SetRarity(rarity.BackSprite, rarity.IconBackSprite, rarity.RarityBackSprite, rarity.Name);
    card.SetIcon(buff->IconSprite);
    card.SetBuffInfoText(buff->Description);
    card.SetBuyCost(buff->Cost);
    card.SetBought(false);
    game.Step();
    // The stop is named after the asset's file, without folders or extension: "a/b/heal.json"
    // would give "heal".
    look(game, std::filesystem::path(buff->AssetPath()).stem().string());
  }

  for (int redraw = 0; redraw < 10; ++redraw) Press(game, "RefreshButton");
  look(game, "dear_redraw");
  game.TapButton("BuyButton");
  game.Wait(1);
  look(game, "bought");
}

void Results(glm::ivec2 size, const Look& look) {
  const struct {
    const char* Name;
    bool IsWin;
    int Earned;
  } results[] = {{"victory", true, WidestAmount}, {"defeat", false, WidestAmount}, {"empty_handed", false, 0}};

  for (const auto& result : results) {
    auto game = BattleGame::InRun({.Game = InTheMeadow({.Size = size})});
    for (const RewardType type : {RewardType::Soft, RewardType::Exp}) {
      game.Data<GameLoopStorageData>().AddReward(type, result.Earned);
    }
    // The rewards go into the run's record before the run is ended, so that they are there when
    // the result is shown. Each result needs a fresh game, as ending the run uses it up.
    auto& run = game.Services().GameLoop;
    result.IsWin ? run.ForceWin() : run.ForceLose();
    game.Wait(3);
    look(game, result.Name);
  }
}

void Journey(glm::ivec2 size, const Look& look) {
  GameOptions options = Veteran(size);
  // A run left in the saves is what the game greets the player with at launch. It has to be turned
  // down before the journey can be walked.
  options.Run = GameLoopStorageData{.LocationId = 0, .LevelId = 0};
  TestGame game(options);
  game.Wait(0.6f);
  look(game, "welcome_back");

  Press(game, "RejectLevelButton");
  Press(game, "SettingsButton");
  look(game, "settings");
  Press(game, "CloseButton");

  // Has no bound of its own: it ends when no RightButton can be reached. Three locations would
  // give the stops "1", "2" and "3" with two presses.
  for (int location = 1;; ++location) {
    look(game, std::to_string(location));
    if (!game.FindButton("RightButton")) break;
    Press(game, "RightButton");
  }
}

void Heroes(glm::ivec2 size, const Look& look) {
  GameOptions options = Veteran(size);
  options.Heroes->PlayerStoragesData[1].Level = 10;
  // Replaces the whole entry, so all but the type falls back to its defaults, while the lines
  // around it change one field each.
  options.Heroes->PlayerStoragesData[2] = {.PlayerType = PlayerType::Hero_3};
  options.Heroes->PlayerStoragesData[3].IsOpened = false;
  TestGame game(options);
  game.Wait(0.6f);
  Press(game, "HeroesButton");
  look(game, "all");

  for (int hero = 0; hero < HeroCount; ++hero) {
    Press(game, "ElementButton", hero);
    // A hero who can be opened gets two stops, such as "4_choice" and then "4". The panel is
    // closed after each hero because covered element buttons would not be counted by the next
    // index.
    if (game.FindButton("OpenButton")) {
      look(game, fmt::format("{}_choice", hero + 1));
      Press(game, "OpenButton");
    }
    look(game, std::to_string(hero + 1));
    Press(game, "CloseButton");
  }
}

void Upgrades(glm::ivec2 size, const Look& look) {
  // At each height, three rungs: one bought, the next to buy, and one out of reach. At the foot, the first rung
  // opens just over the tabs.
  for (const int bought : {0, 2, 6, 18, 38}) {
    GameOptions options = Veteran(size);
    options.Progress->PlayerUpgradeBoughtCount = bought;
    // Replaces the level 20 from `Veteran`: 0, 2, 6, 18 and 38 bought give levels 1, 2, 4, 10 and
    // 20.
    options.Progress->PlayerLevel = bought / 2 + 1;
    TestGame game(options);
    game.Wait(0.6f);
    Press(game, "UpgradesButton");
    look(game, fmt::format("ladder_{}", bought));

    const auto& rungs = Engine::Scenes::FindFirst<Meta::MenuLoop::UpgradesScreen>()->UpgradeElements;
    // With 6 bought this visits indexes 5, 6 and 7, named rung_6 to rung_8. With none bought it
    // starts at 0 and visits two. The last height reads index 39, so the ladder needs at least 40
    // rungs.
    for (int rung = std::max(bought - 1, 0); rung <= bought + 1; ++rung) {
      game.Tap(rungs[rung]->Owner().Position());
      game.Wait(0.6f);
      look(game, fmt::format("rung_{}", rung + 1));
      game.Tap({20, 1500});  // beside the panel, to close it
    }
  }
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowShape.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.Name; }

// Names put the long side first, sizes the width: "21x9" is 420 wide and 980 high, and 980 / 420 =
// 21 / 9.
std::vector<WindowShape> WindowShapes() {
  return {{"21x9", {420, 980}}, {"19_5x9", {450, 975}}, {"16x9", {540, 960}}, {"4x3", {750, 1000}}};
}

// Walks are plain function pointers, so a lambda with captures cannot be listed. A new tour is run
// only once it is added here.
std::vector<ScreenTour> ScreenTours() {
  return {{"loading", Loading}, {"hints", Hints},     {"battle", Battle}, {"shop", Shop},
          {"results", Results}, {"journey", Journey}, {"heroes", Heroes}, {"upgrades", Upgrades}};
}

}  // namespace Testing
