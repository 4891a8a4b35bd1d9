/*
 * Plays whole runs of the game through BattleGame and checks what a player would see, what is
 * saved and what is reported. Most tests deal a run from a table of waves, move it on with
 * FightWave or with the small helpers that kill, abandon or leave the shop, and then read screens,
 * captions, currencies and the journal. Each wave row is a level of its own, with the shop between
 * two levels and GameEndScreen after the last. The later tests cut a run short at many moments, or
 * relaunch the game in the middle of it, to show that nothing leaks from one run into the next.
 */
#include <gmock/gmock.h>

#include "core/characters/hit_data.h"
#include "core/enemies/enemy_view.h"
#include "core/game_loop/game_screen.h"
#include "core/players/player_view.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/presentation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "meta/settings/settings_screen.h"
#include "support/battle_game.h"

namespace Testing {
namespace {

using Core::GameLoop::RewardType;
using Core::Storage::GameLoopStorageData;
using Core::Storage::MetaStorageData;
using Engine::JournalKind;
using testing::ElementsAre;
using testing::IsEmpty;

/// Taps a button as soon as a finger can.
void Press(BattleGame& game, const std::string& button) {
  // A fatal assertion leaves only this helper, so the calling test goes on after a button that
  // never came; the streamed name tells which one it was.
  ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton(button).has_value(); }, 10)) << button;
  game.Wait(1);  // it may be growing in
  game.TapButton(button);
}

// Expects the shop to be on top already. It does not wait for it, so callers reach the shop with
// FightWave or WaitUntil first.
void LeaveShop(BattleGame& game) {
  ASSERT_EQ(game.TopScreen(), "ChooseBuffScreen");
  game.TapButton("CloseButton");
}

// Goes through the settings by touch, so it needs the settings button to be within reach. Where
// another screen may be on top, AbandonAtOnce is used instead.
void Abandon(BattleGame& game) {
  game.TapButton("SettingsButton");
  game.TapButton("AbandonRunButton");
}

/// With no taps, during which the shop or the result could take the place of the settings.
void AbandonAtOnce(BattleGame& game) {
  // Raises the event of the abandon button directly, whether or not the settings are open.
  game.Services().Screens.GetScreen<Meta::Settings::SettingsScreen>()->OnAbandonRunButtonClick.Raise();
}

// The damage is far beyond any health used here, so defense cannot save the target. The hit goes
// in through the view, and the death runs its usual course.
void KillHero(BattleGame& game) { game.Services().PlayerSpawner.PlayerView()->TakeHit({.Damage = 1'000'000}); }

// Needs at least one enemy in the list, as at(0) throws on an empty one.
void KillFirstEnemy(BattleGame& game) {
  game.Services().Enemies.EnemiesData().at(0).View->EnemyPhysicView->TakeHit({.Damage = 1'000'000}, {0, 0});
}

// The expected sums come from two separate purses. Wave rewards go to the run's own currency, 30 +
// 40 = 70, and the last wave's 1000 never arrives because no level follows it. The result pays
// soft currency: 450 is three kills at 100 each, raised by half by the one bought GoldEarning
// upgrade, 300 * 1.5.
TEST(Run, IsWonThroughThePointerAloneAndPaysItsRewardsOnce) {
  auto game = BattleGame::InRun(
      {.Waves = {{.Reward = 30}, {.Reward = 40}, {.Enemies = {{"goblin", 18, 1, true}}, .Reward = 1000}},
       .Game = {
           .Progress = {{.PlayerUpgradeBoughtCount = 1}},
           .Patches = {
               {"configs/enemies/goblin",
                R"({"_enemyLevelConfigsData": [{"_health": 40, "_softReward": 100, "_expReward": 1}]})"},
               {"configs/upgrades_config",
                R"({"_upgradeConfigs": [{"type": "UpgradeFloatConfig", "_upgradeType": "GoldEarning", "_value": 0.5}]})"}}}});
  EXPECT_TRUE(game.Shows("Wave 1/3"));
  for (const std::string banner : {"Wave 2/3", "Boss wave"}) {
    game.FightWave();
    LeaveShop(game);
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_TRUE(game.Shows(banner));
  }
  game.FightWave();
  ASSERT_EQ(game.TopScreen(), "GameEndScreen");
  // The number after true is the run's currency when the level ended, before that level's own
  // reward: 0, then 30, then 30 + 40 = 70.
  EXPECT_THAT(game.Reported(JournalKind::Analytics),
              ElementsAre("GameStarted:stage1:level1:wave1", "GameFinished:true:0:stage1:level1:wave1",
                          "GameStarted:stage1:level2:wave1", "GameFinished:true:30:stage1:level2:wave1",
                          "GameStarted:stage1:level3:wave1", "GameFinished:true:70:stage1:level3:wave1"));

  // A run is decided once.
  game.Services().GameLoop.ForceWin();
  // Neither call may change the decided run: the sums below would grow if the win were paid again,
  // and the win button would be gone if the loss were accepted.
  game.Services().GameLoop.ForceLose();
  game.Wait(3);
  EXPECT_TRUE(game.Shows("450"));
  EXPECT_TRUE(game.Shows("Resume"));
  EXPECT_EQ(game.Services().CoreGameCurrency.GetAmount(), 70);
  EXPECT_GT(game.Data<GameLoopStorageData>().GetRewardData(RewardType::Cards).Value, 0);

  game.TapButton("WinToMenuButton");
  EXPECT_EQ(game.TopScreen(), "JourneyScreen");
  // Saved reads what was stored and not just what is in memory, so this shows that the reward was
  // written by the time the menu is up. The won location moves the last opened one from 0 to 1.
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 450);
  EXPECT_EQ(game.Saved<MetaStorageData>().LastOpenedLocationId, 1);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// The patched list of screens leaves out ChooseBuffScreen, so the shop cannot be opened. The run
// must go on regardless, and still pay the first level's 100, which the second GameFinished event
// shows.
TEST(Run, GoesOnToItsNextLevelWithoutAShop) {
  auto game = BattleGame::InRun(
      {.Waves = {{}, {}},
       .Game = {.Patches = {{"configs/screens_config",
                             R"({"_screenTemplates": ["screens/settings_screen", "screens/game_screen",
                                                      "screens/game_end_screen", "screens/journey_screen",
                                                      "screens/continue_game_loop_dialog_screen",
                                                      "screens/heroes_screen", "screens/hero_screen",
                                                      "screens/upgrades_screen"]})"}}}});
  game.FightWave();  // through both levels, since no shop comes between them
  EXPECT_EQ(game.TopScreen(), "GameEndScreen");
  EXPECT_THAT(game.Reported(JournalKind::Analytics),
              ElementsAre("GameStarted:stage1:level1:wave1", "GameFinished:true:0:stage1:level1:wave1",
                          "GameStarted:stage1:level2:wave1", "GameFinished:true:100:stage1:level2:wave1"));
  EXPECT_THAT(game.Errors(), ElementsAre(testing::HasSubstr("ChooseBuffScreen")));  // the missing screen alone
}

// Goes round twice, since a restart after a loss must give a run as fresh as the first: full
// health, first wave, and a new loss at the same place. The captions differ because the first
// result offers the upgrades and the second does not.
TEST(Run, IsLostRestartedAndLostAgain) {
  auto game = BattleGame::InRun({.Waves = {{}, {.Enemies = {{"orc", 6, 10}}}}});
  for (const std::string caption : {"Upgrades", "Resume"}) {
    ASSERT_TRUE(game.WaitForTurn());
    EXPECT_EQ(game.Hero().Health, game.Hero().StartHealth);
    EXPECT_TRUE(game.Shows("Wave 1/2"));
    const int coins = game.Services().SoftCurrency.GetAmount();
    game.FightWave();
    // After the shop the hero shoots at an angle that misses, turn after turn, until the orc ends
    // the run and WaitForTurn returns false.
    LeaveShop(game);
    while (game.WaitForTurn()) game.Shoot({200, 1});

    game.Wait(1);
    EXPECT_TRUE(game.Shows("2-1"));
    EXPECT_TRUE(game.Shows(caption));
    game.TapButton("LoseRestartLocationButton");
    // The coins are compared only after the restart button was tapped, as that is when the loss is
    // paid out.
    EXPECT_GT(game.Services().SoftCurrency.GetAmount(), coins);
  }
  // Two losses with a first level won in each still open no new location.
  EXPECT_EQ(game.Data<MetaStorageData>().LastOpenedLocationId, 0);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// Covers both orders of death, each with a single level and with a second one to come. Even when
// the enemy dies first, the hero's death must turn the outcome into a loss, with no wave reward,
// no shop and no new location.
TEST(Run, IsLostWhenTheHeroFallsTogetherWithTheLastEnemy) {
  for (const std::size_t waveCount : {1, 2}) {
    for (const bool heroFallsFirst : {true, false}) {
      auto game = BattleGame::InRun({.Waves = std::vector<WaveRow>(waveCount)});
      if (heroFallsFirst) KillHero(game);
      KillFirstEnemy(game);
      if (!heroFallsFirst) KillHero(game);
      // Long enough for both deaths to play out and for a wrongly opened shop or second result to
      // show up in the list of screens.
      game.Wait(6);

      EXPECT_THAT(game.Screens(), ElementsAre("GameEndScreen"));
      EXPECT_TRUE(game.FindButton("LoseRestartLocationButton"));
      EXPECT_TRUE(game.Shows("1-1"));
      EXPECT_EQ(game.Services().CoreGameCurrency.GetAmount(), 0);
      EXPECT_EQ(game.Data<MetaStorageData>().LastOpenedLocationId, 0);
    }
  }
}

// The sum is fixed when the result appears. A kill made behind it must not be added, so the save
// holds the 70 that was shown.
TEST(Run, BanksWhatItsResultShowedWhateverDiesBehindIt) {
  auto game = BattleGame::InRun(
      {.Waves = {{.Enemies = {{"goblin", 20}, {"goblin", 23}, {"goblin", 26}}}},
       .Game = {.Patches = {{"configs/enemies/goblin",
                             R"({"_enemyLevelConfigsData": [{"_health": 1, "_softReward": 70}]})"}}}});
  KillFirstEnemy(game);
  KillHero(game);
  game.Wait(2);
  ASSERT_TRUE(game.Shows("70"));
  KillFirstEnemy(game);
  game.TapButton("LoseRestartLocationButton");
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 70);

  ASSERT_TRUE(game.WaitForTurn());
  // This second run is given up before any kill, so the saved 70 must stay as it is.
  Abandon(game);
  EXPECT_EQ(game.Saved<MetaStorageData>().SoftCurrencyAmount, 70);
}

TEST(Run, TheBannerChangesBehindOpenSettings) {
  auto game = BattleGame::InRun({.Waves = {{}, {}, {}}});
  KillFirstEnemy(game);
  ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "ChooseBuffScreen"; }));
  Press(game, "CloseButton");
  game.TapButton("SettingsButton");
  // Makes sure that the settings were opened before the banner changed; otherwise the wait below
  // would prove nothing.
  ASSERT_TRUE(game.Shows("Wave 1/3"));

  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Wave 2/3"); }));
  EXPECT_THAT(game.Screens(), ElementsAre("GameScreen", "SettingsScreen"));
}

// Draw leaves the finger down, so the run is abandoned with the bow still drawn. The next run must
// begin with the aim panel hidden and the camera at its configured size, and lifting the old
// finger must not loose an arrow.
TEST(Run, LeftInMidAimShowsNoAimInTheNext) {
  auto game = BattleGame::InRun();
  game.Draw({30.5f, 1});
  AbandonAtOnce(game);
  game.Services().GameLoop.StartGame(0, 0, 0);
  ASSERT_TRUE(game.WaitForTurn());

  EXPECT_FALSE(
      game.Services().Screens.GetScreen<Core::GameLoop::GameScreen>()->ShootingPanel->PanelTransform->IsActive());
  EXPECT_EQ(game.Services().MainCamera.Camera()->OrthoSize, game.Services().Config.GameCameraConfig->OrthoSize);
  game.Up();
  EXPECT_THAT(game.Arrows(), IsEmpty());
}

/// Plays two busy waves, and stops after that many seconds wherever the run then is. False if it ended first.
bool PlayFor(BattleGame& game, float seconds) {
  // The buffs are set before StartGame so that the run begins with them. Extra volleys and burning
  // give the battle more that can be cut off halfway.
  game.Data<GameLoopStorageData>().BoughtBuffs = {{Core::Buffs::BuffType::MultiShot, 1},
                                                  {Core::Buffs::BuffType::FireArrow, 1}};
  game.Services().GameLoop.StartGame(0, 0, 0);
  // Counts unscaled time, because a shot changes the time scale and the moments would otherwise
  // drift. With zero seconds the body never runs, and the run is left right after its start.
  for (const double end = Engine::Time::UnscaledNow() + seconds; Engine::Time::UnscaledNow() < end; game.Step()) {
    if (game.TopScreen() == "GameEndScreen") return false;
    if (game.TopScreen() == "ChooseBuffScreen") {
      game.Wait(0.5f);
      // The half second of waiting may have passed the end. In that case the shop stays open, so
      // that callers also get to stop a run there.
      if (Engine::Time::UnscaledNow() < end) LeaveShop(game);
    } else if (game.CanShoot()) {
      game.ShootAt(game.Enemies().at(0).Torso);
    }
  }
  return game.TopScreen() != "GameEndScreen";
}

// Does not wait for the hero's turn, so a test can take over while the run is still opening.
BattleGame BusyRun() {
  return BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 16}, {"bones", 19}}, .Traps = {{"boar", 13}}},
                                      {.Enemies = {{"orc", 8}}, .Traps = {{"barrel", 5}}}},
                            .WaitsForTurn = false});
}

// Counts only looping sources that are playing, so one-off sounds that are still fading out do not
// matter.
std::ptrdiff_t LoopsPlaying() {
  return std::ranges::count_if(Engine::Scenes::FindAll<Engine::AudioSource>(),
                               [](const auto* source) { return source->Loop && source->IsPlaying(); });
}

// Takes the menu after one complete run as its baseline, then plays the same run again and again,
// abandoning it 0.45 seconds later each time. Live objects and tasks must be back at the baseline
// after a single step, and tweens after the wait that follows.
TEST(Run, AbandonedAtAnyMomentLeavesNothingBehind) {
  auto game = BusyRun();
  Abandon(game);
  // Asserting false means that the run must reach its result within the 600 seconds. Without this
  // first full run, things made once and kept would look like leaks later.
  ASSERT_FALSE(PlayFor(game, 600));  // makes every screen and reward row that is kept for good
  Press(game, "WinToMenuButton");
  game.Wait(3);
  const Engine::LiveCounts inMenu = game.App().Live();
  const int coins = game.Services().SoftCurrency.GetAmount();
  const auto& screen = *game.Services().Screens.GetScreen<Core::GameLoop::GameScreen>();
  const Engine::Vec2 bannerPosition = screen.WaveInfoPanelTransform->AnchoredPosition();

  float moment = 0;
  // Each pass starts a run of its own, and the loop ends at the first moment that the run does not
  // last to.
  for (; PlayFor(game, moment); moment += 0.45f) {
    SCOPED_TRACE(moment);
    AbandonAtOnce(game);
    game.Step();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(game.Services().MainCamera.Camera()->OrthoSize, game.Services().Config.GameCameraConfig->OrthoSize);
    EXPECT_EQ(screen.WaveInfoPanelTransform->AnchoredPosition(), bannerPosition);
    EXPECT_FALSE(screen.BossWaveAlertGO->IsActiveSelf());
    EXPECT_EQ(game.App().Live().Objects, inMenu.Objects);
    EXPECT_EQ(game.App().Live().Tasks, inMenu.Tasks);

    // From here on the journal must stay empty: a win forced on an abandoned run may not report,
    // pay or open anything.
    game.Journal.clear();
    game.Services().GameLoop.ForceWin();
    game.Wait(3);
    EXPECT_THAT(game.Screens(), ElementsAre("JourneyScreen"));
    EXPECT_THAT(game.Journal, IsEmpty());
    EXPECT_EQ(LoopsPlaying(), 1) << "only the music goes on";
    EXPECT_EQ(game.Services().SoftCurrency.GetAmount(), coins);
    EXPECT_EQ(game.Services().CoreGameCurrency.GetAmount(), 0);
    // Fatal, unlike the checks above, so a tween that stays alive stops the loop at the first
    // moment that shows it.
    ASSERT_EQ(game.App().Live().Tweens, inMenu.Tweens);
  }
  // Guards against a loop that ended early and so checked little. At 0.45 seconds a step, passing
  // 12 takes at least 27 moments.
  EXPECT_GT(moment, 12);
}

TEST(Run, LostAtAnyMomentShowsItsResultAndNothingElse) {
  auto game = BusyRun();
  Abandon(game);
  for (float moment = 0; PlayFor(game, moment); moment += 0.9f) {
    SCOPED_TRACE(moment);
    game.Services().GameLoop.ForceLose();
    game.Wait(6);
    ASSERT_THAT(game.Screens(), ElementsAre("GameEndScreen"));
    EXPECT_FALSE(game.CanShoot());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // At the last moments the run may already be won while its result is not yet up. ForceLose
    // then changes nothing, and the result has the win button.
    game.TapButton(game.FindButton("LoseToMenuButton") ? "LoseToMenuButton" : "WinToMenuButton");
  }
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// Gathers what would be drawn in each frame and finds the first item, from the back, that belongs
// to a screen. That item must be an opaque image covering the whole display, or the battle would
// show through while the result grows in.
TEST(Run, ItsResultHidesTheBattleWithNoGapFromTheMomentItShows) {
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"goblin", 12}, {"goblin", 16}}}}});
  // One point of damage hurts the goblin without ending the battle, and puts up a damage number
  // that the result has to cover.
  game.Services().Enemies.EnemiesData().at(0).View->EnemyPhysicView->TakeHit({.Damage = 1}, {0, 0});
  game.Services().GameLoop.ForceLose();
  ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "GameEndScreen"; }, 5));

  const Engine::Rect screen{Engine::Vec2(0), Engine::Screen::Size()};
  for (int frame = 0; frame < 40; ++frame, game.Step()) {  // as it grows in, and after
    SCOPED_TRACE(frame);
    Engine::Presentation scene;
    scene.Gather();
    const auto& items = scene.Items();
    const auto back = std::ranges::find_if(items, [](const auto& item) { return item.State.IsOnScreen; });
    ASSERT_NE(back, items.end());
    // The health bars, and at first the damage number, are still there beneath it.
    EXPECT_GE(std::ranges::count_if(items.begin(), back, [](const auto& item) { return item.State.IsInCanvas; }), 3);

    const auto* image = dynamic_cast<const Engine::Image*>(back->Picture);
    ASSERT_NE(image, nullptr) << back->Source->Owner().Name();
    const Engine::Rect box = back->Source->Owner().World().Bounds(back->Source->Owner().LocalRect());
    EXPECT_TRUE(box.Contains(screen.Min) && box.Contains(screen.Max)) << back->Source->Owner().Name();
    EXPECT_EQ(image->Color.A * back->State.Tint.A, 1);
    // An opaque colour is not enough if the sprite has holes or soft edges, so it is rasterized at
    // a fifth of its size and every pixel is checked for full alpha.
    if (image->Sprite) {
      const Engine::Bitmap bitmap = Engine::Rasterize(*image->Sprite, 0.2f);
      EXPECT_TRUE(std::ranges::all_of(bitmap.Pixels, [](Engine::Bitmap::Pixel pixel) { return pixel.A == 255; }));
    }
  }
}

// Relaunches twice in each of two levels, since a mistake in restoring could add up only on the
// second time. The snapshot includes damage and maximum health, which would grow if buffs that act
// once were applied again on continuing.
TEST(Run, IsContinuedAnyNumberOfTimesAsItStoodAtTheStartOfItsLevel) {
  auto game = BattleGame::InRun({.Waves = {{.Enemies = {{"orc", 5}}}, {.Enemies = {{"goblin", 5}, {"goblin", 7}}}, {}},
                                 .Buffs = {"keen_tips", "leech_tips", "heart_of_oak"}});
  const auto snapshot = [&] {
    const auto& hero = game.Hero();
    return std::tuple(hero.Health, hero.MaxHealth, hero.Damage, game.Buffs(),
                      game.Services().CoreGameCurrency.GetAmount(),
                      game.Data<GameLoopStorageData>().GetRewardData(RewardType::Soft).Value, game.Enemies().size());
  };
  for (int level = 0; level < 2; ++level) {
    const auto atStart = snapshot();
    for (int relaunch = 0; relaunch < 2; ++relaunch) {
      // Changes the battle after the snapshot, so that continuing has something to undo.
      game.ShootAt(game.Enemies().at(0).Torso);
      ASSERT_TRUE(game.WaitForTurn());
      game.Relaunch();
      Press(game, "ContinueLevelButton");
      ASSERT_TRUE(game.WaitForTurn());
      EXPECT_EQ(snapshot(), atStart);
    }
    game.FightWave();
    LeaveShop(game);
    ASSERT_TRUE(game.WaitForTurn());
  }
}

TEST(Run, ContinuedItsBannerNamesTheWaveItContinuesFromItsFirstFrame) {
  auto game = BattleGame::InRun({.Waves = {{}, {}, {}}});
  // The first pass continues from the second level and the next one from the third, whose banner
  // has a text of its own.
  for (const std::string banner : {"Wave 2/3", "Boss wave"}) {
    KillFirstEnemy(game);
    ASSERT_TRUE(game.WaitUntil([&] { return game.TopScreen() == "ChooseBuffScreen"; }));
    LeaveShop(game);
    game.Relaunch();
    Press(game, "ContinueLevelButton");
    const std::string before = banner == "Boss wave" ? "Wave 2/3" : "Wave 1/3";
    // Looks every 0.1 seconds for 3 seconds, because the banner of the level before might flash up
    // for only a moment.
    for (float waited = 0; waited < 3; waited += 0.1f) {
      ASSERT_TRUE(game.Shows(banner)) << waited;
      ASSERT_FALSE(game.Shows(before)) << waited;
      game.Wait(0.1f);
    }
    ASSERT_TRUE(game.WaitForTurn());
  }
}

TEST(Run, CardsAreDrawnByWeightAndATableWithNoWeightGivesNone) {
  TestGame game;
  const auto& heroes = game.Services().Config.PlayersConfig->PlayerConfigs;
  Core::GameLoop::LocationCardRewardsConfig table;
  table.MinCardCount = 2;
  table.MaxCardCount = 4;
  table.LocationCardRewardConfigsData = {{heroes[0], 0}};
  // With a total weight of zero there is nothing to choose from, and Draw returns an empty
  // optional.
  EXPECT_FALSE(table.Draw());

  table.LocationCardRewardConfigsData = {{heroes[0], 1}, {heroes[1], 0}, {heroes[2], 3}};
  std::map<Core::Players::PlayerType, int> wins;
  std::set<int> counts;
  for (int draw = 0; draw < 4000; ++draw) {
    const auto cards = table.Draw().value();
    ++wins[cards.PlayerType];
    counts.insert(cards.Value);
  }
  EXPECT_THAT(counts, ElementsAre(2, 3, 4));
  // The hero with weight 0 must never be drawn. This has to come before the lookup below, since
  // operator[] adds a missing key.
  EXPECT_EQ(wins.size(), 2);
  // Weights 1, 0 and 3 give the third hero 3 of 4 draws, 3000 of 4000. The spread is about 27, so
  // 100 leaves room for chance.
  EXPECT_NEAR(wins[heroes[2]->PlayerType], 3000, 100);
}

}  // namespace
}  // namespace Testing
