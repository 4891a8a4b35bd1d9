/*
 * Drives the shop of buffs through its own buttons and checks what purchases, re-draws, free
 * offers and closes do to the gems, the saved buffs and the run. Catalogue patches the configs so
 * that a test knows its prices, and Shop opens the screen without a battle and counts the closes
 * that the buff service reports. The tests that need the hint, the hero's bar or a continued run
 * play waves with BattleGame instead. A purchase closes the shop only after an animation, so a
 * test waits before it looks at the close.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "core/buffs/choose_buff_screen.h"
#include "core/characters/character_panel.h"
#include "core/players/player_view.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "meta/tutorial/type_writer.h"
#include "support/battle_game.h"
#include "support/screen_tours.h"

namespace Core::Buffs {
namespace {

using Engine::Vec2;
using Storage::GameLoopStorageData;
using Testing::BattleGame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A catalogue of these cards alone, at these prices. Re-draws cost 20, 40, 60.
std::map<std::string, std::string> Catalogue(const std::map<std::string, int>& prices, float freeChance = 0) {
  std::map<std::string, std::string> patches;
  std::vector<std::string> cards;
  for (const auto& [name, price] : prices) {
    // The same path serves as the entry in the list of cards and as the key of the patch that sets
    // the price, so the two can't drift apart.
    cards.push_back("configs/buffs/" + name);
    patches[cards.back()] = nlohmann::json{{"_cost", price}}.dump();
  }
  // The patched list names only these cards, so no other card can turn up in a draw.
  patches["configs/buffs_config"] = nlohmann::json{
      {"_buffConfigs", cards},
      {"_freeBuffChance", freeChance},
      {"_refreshBuffsCost", 20},
      {"_refreshBuffsCostStep", 20}}.dump();
  return patches;
}

/// The shop by itself, with no battle behind it.
class Shop : public Testing::TestGame, public Engine::Tracked {
 public:
  Shop(const Testing::GameOptions& options, int gems) : TestGame(options) {
    Services().CoreGameCurrency.Initialize();
    Services().CoreGameCurrency.AddCurrency(gems);
    Services().Buffs.Initialize();
    // The listener is added before the first Open, so that no close goes uncounted.
    Services().Buffs.OnCloseChooseBuffScreen.Add(this, [this] { ++CloseCount; });
    Open();
  }

  void Open() {
    Services().Buffs.ShowChooseBuffScreen();
    Step();
  }
  int Gems() const { return Services().CoreGameCurrency.GetAmount(); }
  /// For each card, whether it can be bought.
  std::vector<bool> Cards() const {
    // The cards come in the order of Buttons(), so an index here is also the index of that card
    // among the buy buttons. A card that is too dear still has its entry, as false.
    std::vector<bool> cards;
    for (const auto& button : Buttons()) {
      if (button.Name == "BuyButton") cards.push_back(button.Interactable);
    }
    return cards;
  }

  int CloseCount = 0;
};

TEST(BuffShop, SellsOneCardHoweverItIsTappedAndThenCloses) {
  Shop shop({.Patches = Catalogue({{"quick_draw", 60}})}, 200);
  // The places are taken before the purchase, so that the taps below land where the buttons stood,
  // whatever the screen shows by then.
  const std::vector<Testing::VisibleButton> buttons = shop.Buttons();

  shop.TapButton("BuyButton");
  for (const auto& button : buttons) {
    if (button.Name != "SettingsButton") shop.Tap(button.At);
  }
  // The purchase is made but its animation still runs, so the close has not been reported yet.
  EXPECT_EQ(shop.CloseCount, 0);
  EXPECT_TRUE(shop.Shows("Bought"));
  shop.Wait(4);

  EXPECT_EQ(shop.CloseCount, 1);
  // One payment of 60 out of 200; a second one would leave 80.
  EXPECT_EQ(shop.Gems(), 140);
  EXPECT_THAT(shop.Services().Buffs.BoughtBuffs(), SizeIs(1));
  EXPECT_THAT(shop.Data<GameLoopStorageData>().BoughtBuffs, ElementsAre(BuffTypeData{BuffType::MultiShot, 1}));
  EXPECT_THAT(shop.Reported(Engine::JournalKind::Analytics), ElementsAre("ChoseBuff:MultiShot"));

  shop.Open();
  EXPECT_THAT(shop.Cards(), IsEmpty()) << "a buff in force is not offered again";
  shop.TapButton("CloseButton");
  EXPECT_EQ(shop.CloseCount, 2);
}

TEST(BuffShop, TheBoughtCardGrowsFromItsOwnSizeAtEveryPurchase) {
  Shop shop({.Patches = Catalogue({{"quick_draw", 60}, {"spark", 40}})}, 200);
  // One object plays the animation for each purchase, so a scale left over from the first would
  // carry into the second.
  const Engine::Object& copy = *Engine::Scenes::FindFirst<ChooseBuffScreen>()->Owner().Find("BoughtCard");
  for (int purchase = 1; purchase <= 2; ++purchase) {
    SCOPED_TRACE(purchase);
    shop.TapButton("BuyButton");
    // Right after the tap the copy must be at about its own size, although the first purchase left
    // it above 1.05.
    EXPECT_LT(copy.LocalScale().x, 1.01f);
    shop.Wait(4);
    EXPECT_GT(copy.LocalScale().x, 1.05f);
    shop.Open();
  }
}

TEST(BuffShop, EachRedrawCostsMoreUntilTheNextOpening) {
  Shop shop({.Patches = Catalogue({{"spark", 40}, {"skewer", 40}, {"trident", 40}, {"bullseye", 40}})}, 150);
  EXPECT_THAT(shop.Cards(), ElementsAre(true, true, true));

  // The steps are 20, 40 and 60: 150 falls to 130, 90 and 30. The fourth re-draw would cost 80,
  // and a card costs 40, so with 30 gems neither can be bought.
  for (const int gemsLeft : {130, 90, 30}) {
    shop.TapButton("RefreshButton");
    EXPECT_EQ(shop.Gems(), gemsLeft);
  }
  EXPECT_FALSE(shop.FindButton("RefreshButton")->Interactable);
  EXPECT_THAT(shop.Cards(), ElementsAre(false, false, false));

  // Opening again puts the price back to 20, which leaves 10 of the 30 gems.
  shop.Open();
  shop.TapButton("RefreshButton");
  EXPECT_EQ(shop.Gems(), 10);
}

TEST(BuffShop, APriceIsCheckedWhenItIsPaid) {
  Shop shop({.Patches = Catalogue({{"spark", 40}})}, 40);
  // The shop opened with enough for the card or a re-draw. Now 10 gems are left, below both 40 and
  // 20, so neither tap may take anything.
  shop.Services().CoreGameCurrency.AddCurrency(-30);

  shop.TapButton("BuyButton");
  shop.TapButton("RefreshButton");

  EXPECT_EQ(shop.Gems(), 10);
  EXPECT_THAT(shop.Services().Buffs.BoughtBuffs(), IsEmpty());
}

TEST(BuffShop, TheFreeOfferIsTheCheapestAndCostsNothing) {
  // A chance of 1 makes the free offer certain, and 10 gems pay for none of the cards, so the one
  // that can be bought is the free one.
  Shop shop({.Patches = Catalogue({{"spark", 90}, {"skewer", 40}, {"trident", 90}}, 1)}, 10);
  const std::vector<bool> cards = shop.Cards();
  ASSERT_THAT(cards, testing::UnorderedElementsAre(true, false, false));

  // The draw may put the free card in any place, so its index is looked up.
  shop.TapButton("BuyButton", static_cast<int>(std::ranges::find(cards, true) - cards.begin()));

  EXPECT_EQ(shop.Gems(), 10);
  EXPECT_THAT(shop.Data<GameLoopStorageData>().BoughtBuffs, ElementsAre(BuffTypeData{BuffType::HitThrough, 2}));
}

TEST(BuffShop, ACardThatStillReadsFreeFromAnEarlierDrawCanBeTaken) {
  Shop shop({.Patches = Catalogue({{"spark", 90}})}, 20);
  // The chance of a free offer is 0 here, so only this flag on the shared config can make the card
  // read as free after the re-draw.
  shop.Services().Config.BuffsConfig->BuffConfigs.front()->IsFree = true;

  shop.TapButton("RefreshButton");
  ASSERT_TRUE(shop.Shows("Free"));
  shop.TapButton("BuyButton");

  // The re-draw took all 20 gems, so the card was taken with nothing left to pay.
  EXPECT_EQ(shop.Gems(), 0);
  EXPECT_THAT(shop.Services().Buffs.BoughtBuffs(), SizeIs(1));
}

TEST(BuffShop, LeavingTheRunDuringTheAnimationStartsNoLevel) {
  Shop shop({}, 1000);
  shop.TapButton("BuyButton");

  // Clear comes while the animation is under way; its end must then neither report a close nor
  // save the buff.
  shop.Services().Buffs.Clear();
  shop.Wait(4);

  EXPECT_EQ(shop.CloseCount, 0);
  EXPECT_THAT(shop.Data<GameLoopStorageData>().BoughtBuffs, IsEmpty());
  const auto* screen = shop.Services().Screens.GetScreen<ChooseBuffScreen>();
  EXPECT_FALSE(screen->BuyEffectContainer->GetInChildren<Engine::ParticleSystem>()->PlayOnAwake)
      << "or the next run's shop would open with the sparkle of this purchase";
}

TEST(BuffShop, EveryCardsTextFitsOnTheNarrowestScreen) {
  Shop shop({.Size = {420, 980}}, 1000);
  auto* screen = shop.Services().Screens.GetScreen<ChooseBuffScreen>();
  for (const BuffConfig* buff : shop.Services().Config.BuffsConfig->BuffConfigs) {
    // A single panel takes each description in turn, so the check doesn't depend on which cards
    // were drawn.
    screen->BuffPanels.front()->SetBuffInfoText(buff->Description);
    for (const auto& text : shop.Texts()) EXPECT_TRUE(text.Fits) << text.Text;
  }
}

TEST(BuffShop, TheTutorialsHintLeavesOnlyTheFirstCardToBuy) {
  BattleGame game({.TutorialComplete = false});
  ASSERT_TRUE(game.WaitForTurn());
  game.FightWave();
  ASSERT_EQ(game.TopScreen(), "ChooseBuffScreen");

  game.Wait(2);
  EXPECT_FALSE(game.FindButton("CloseButton")) << "the hint covers all but the first card";
  game.TapButton("BuyButton");

  EXPECT_TRUE(game.WaitUntil([&] { return game.CanShoot(); }));
  EXPECT_THAT(game.Buffs(), SizeIs(1));
  EXPECT_TRUE(game.Data<Storage::MetaStorageData>().GetTutorialStorageData(3, 1).IsComplete);
}

/// A heal is chosen by the bar, so no card, button or hint hides it at any shape, with the tutorial's hint or without.
TEST(BuffShop, TheCardsLeaveTheHerosHealthBarInView) {
  for (const Testing::WindowShape& shape : Testing::WindowShapes()) {
    for (const bool isTutorial : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", shape.Name, isTutorial ? ", in the tutorial" : ""));
      BattleGame game = isTutorial ? BattleGame({.TutorialComplete = false, .Size = shape.Size})
                                   : BattleGame::InRun({.Waves = {{}, {}}, .Game = {.Size = shape.Size}});
      ASSERT_TRUE(game.WaitForTurn());
      game.FightWave();
      ASSERT_EQ(game.TopScreen(), "ChooseBuffScreen");
      game.Wait(2);

      const auto& camera = *game.Services().MainCamera.Camera();
      // The box starts inside out, so the first image sets it and later ones widen it. If no image
      // were active it would stay so, and the assertion below would stop the test before the
      // overlap checks could pass for nothing.
      Engine::Rect bar{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
      game.Services().PlayerSpawner.PlayerView()->CharacterPanel->Owner().ForEach<Engine::Image>(
          [&](const Engine::Image& image) {
            if (!image.Owner().IsActive()) return;
            const Engine::Rect box = image.Owner().WorldRect();
            // The bar stands in the world and the cards on the screen, so its corners go through
            // the camera before they are compared.
            bar = {glm::min(bar.Min, camera.WorldToScreen(box.Min)), glm::max(bar.Max, camera.WorldToScreen(box.Max))};
          });
      ASSERT_LT(bar.Min.x, bar.Max.x);
      const auto& screen = game.Services().Screens.GetScreen<ChooseBuffScreen>()->Owner();
      screen.ForEach<Engine::Image>([&](const Engine::Image& image) {
        const Engine::Object& object = image.Owner();
        // Inactive and fully transparent images hide nothing, and the two backs are left out by
        // name.
        if (!object.IsActive() || object.Name() == "Dimmer" || object.Name() == "FadedBack" || image.Color.A == 0)
          return;
        EXPECT_FALSE(object.WorldRect().Overlaps(bar)) << object.Name() << " covers the bar";
      });
      for (const auto* hint : Engine::Scenes::FindAll<Meta::Tutorial::TypeWriter>()) {
        EXPECT_FALSE(hint->TextPanelRoot->WorldRect().Overlaps(bar)) << "the hint covers the bar";
      }
    }
  }
}

/// Buys a card after the first of three waves and none after the second. Gives the hero at each later wave.
auto PlayToTheThirdWave(const std::string& card, int relaunchesAtEachWave) {
  auto game = BattleGame::InRun({.Waves = {{}, {}, {}}, .Damage = 500, .Game = {.Patches = Catalogue({{card, 40}})}});
  // Low health leaves room for a heal to show in the numbers compared.
  game.Services().Player.PlayerData()->Health = 20;

  std::vector<std::tuple<int, int, int, int, std::size_t>> waves;
  for (const char* button : {"BuyButton", "CloseButton"}) {
    game.FightWave();
    game.TapButton(button);
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanShoot(); }));
    // With two relaunches, an effect that was applied again at each load would add up and show in
    // the hero's numbers.
    for (int relaunch = 0; relaunch < relaunchesAtEachWave; ++relaunch) {
      game.Relaunch();
      // The run goes on from the level in the saved data.
      game.Services().GameLoop.StartGame(0, game.Data<GameLoopStorageData>().LevelId, 0);
      EXPECT_TRUE(game.WaitForTurn());
    }
    const auto& hero = game.Hero();
    waves.emplace_back(hero.Health, hero.MaxHealth, hero.Damage, hero.Defense, game.Buffs().size());
  }
  // The traps of earlier waves are not saved, so any that stand now were placed a second time.
  if (relaunchesAtEachWave > 0) {
    EXPECT_THAT(game.Traps(), IsEmpty());
  }
  return waves;
}

TEST(BuffShop, AContinuedRunHasTheHeroOfAnUnbrokenOne) {
  for (const char* card : {"keen_tips", "hearty_stew", "chain_mail", "herb_tonic", "trappers_kit", "frost_tips"}) {
    // Each side holds two entries, for the second and third waves, with health, maximum health,
    // damage, defense and the count of buffs.
    EXPECT_EQ(PlayToTheThirdWave(card, 2), PlayToTheThirdWave(card, 0)) << card;
  }
}

}  // namespace
}  // namespace Core::Buffs
