/*
 * Checks the two purses, the saved coins of the menu and the coins of a run, together with the
 * panels and flying bursts that show them. The amount, the panel and the save file are read
 * separately, because they change at different moments: coins are saved before the panel has
 * counted to them, and a burst pays on arrival without writing the run file.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/game_loop/game_end_screen.h"
#include "engine/scene/scenes.h"
#include "meta/currencies/add_currency_view.h"
#include "support/battle_game.h"

namespace Meta::Currencies {
namespace {

using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;
using Testing::BattleGame;
using Testing::TestGame;

std::size_t Bursts() { return Engine::Scenes::FindAll<AddCurrencyView>().size(); }

TEST(Coins, AreSavedAtOnceWhileThePanelCountsToThem) {
  TestGame game({.Progress = {{.SoftCurrencyAmount = 731}}});
  auto& coins = game.Services().SoftCurrency;
  EXPECT_TRUE(game.Shows("731"));

  // 731 - 781 = -50, so a debt is kept rather than cut to zero. Half a second later the panel is
  // still between the two numbers.
  coins.AddCurrency(-781);
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, -50);
  game.Wait(0.5f);
  EXPECT_FALSE(game.Shows("731") || game.Shows("-50"));

  coins.AddCurrency(INT_MAX);
  // The second addition would overflow an int; the amount stops at INT_MAX instead.
  coins.AddCurrency(INT_MAX);
  game.Wait(1.1f);
  EXPECT_EQ(coins.GetAmount(), INT_MAX);
  EXPECT_TRUE(game.Shows("2147.5m"));
}

TEST(Coins, RewardsGrowByTheGoldUpgradesBought) {
  const std::string link = R"({"type": "UpgradeFloatConfig", "_upgradeType": "GoldEarning", "_value": 0.1})";
  const TestGame game({.Progress = {{.PlayerUpgradeBoughtCount = 1}},
                       .Patches = {{"configs/upgrades_config", "{\"_upgradeConfigs\": [" + link + "," + link + "]}"}}});

  // One of the two links is bought, so the rate is 1.1: 25 becomes 27.5 and is rounded down to 27.
  // A loss is not raised, and INT_MAX cannot go higher.
  for (const auto& [reward, raised] : {std::pair{25, 27}, {0, 0}, {-10, -10}, {INT_MAX, INT_MAX}}) {
    EXPECT_EQ(game.Services().SoftCurrency.GetUpgradedCurrencyValue(reward), raised);
  }
}

TEST(FlyingCoins, EachBurstPaysWhenItArrivesAndTheRunFileWaits) {
  auto game = BattleGame::InRun();
  auto& purse = game.Services().CoreGameCurrency;
  // Forgets earlier sounds, so that the count below covers these bursts alone.
  game.Journal.clear();

  const Engine::Task first = purse.AnimatedAddCurrencyAsync(417, {300, 900});
  EXPECT_LT(glm::distance(Engine::Scenes::FindFirst<AddCurrencyView>()->Owner().Position(), {300, 900}), 0.01f);
  game.Wait(0.5f);
  game.TapButton("SettingsButton");
  // An empty burst still flies, but it adds nothing to the purse and no second sound.
  purse.AnimatedAddCurrencyAsync(0, {});
  EXPECT_EQ(Bursts(), 2u);
  EXPECT_EQ(purse.GetAmount(), 0);

  ASSERT_TRUE(game.WaitUntil([&] { return !first.IsRunning(); }, 2));
  EXPECT_EQ(purse.GetAmount(), 417);
  game.Wait(3);
  EXPECT_EQ(Bursts(), 0u);
  EXPECT_TRUE(game.Shows("417"));
  EXPECT_THAT(game.Reported(Engine::JournalKind::Sound), testing::Contains("currency_increase").Times(1));
  EXPECT_EQ(game.Data<GameLoopStorageData>().CoreGameCurrencyAmount, 417);
  EXPECT_EQ(game.Saved<GameLoopStorageData>().CoreGameCurrencyAmount, 0);
}

TEST(FlyingCoins, StillPayWithNoPanelToFlyTo) {
  auto game = BattleGame::InRun();
  game.Services().Screens.ShowScreen<Core::GameLoop::GameEndScreen>();

  game.Services().CoreGameCurrency.AnimatedAddCurrencyAsync(30, {});

  // Read without any wait: the coins are paid within the call.
  EXPECT_EQ(game.Services().CoreGameCurrency.GetAmount(), 30);
}

TEST(RunPurse, NeitherFlyingCoinsNorACountReachTheNextRun) {
  auto game = BattleGame::InRun();
  auto& purse = game.Services().CoreGameCurrency;
  purse.AddCurrency(417);
  const Engine::Task flight = purse.AnimatedAddCurrencyAsync(30, {});
  game.Wait(0.2f);

  purse.Clear();
  // The stored run is emptied before Initialize, which would otherwise find the old amount there.
  game.Data<GameLoopStorageData>().Clear();
  purse.Initialize();
  game.Wait(3);

  EXPECT_TRUE(flight.IsCancelled());
  EXPECT_EQ(Bursts(), 0u);
  EXPECT_EQ(purse.GetAmount(), 0);
  EXPECT_FALSE(game.Shows("417"));
}

}  // namespace
}  // namespace Meta::Currencies
