/*
 * Plays short scripted scenes and shows each to a callback at the moment worth a picture. Every
 * scene starts a game of its own with the options from Player, so none depends on what another
 * left behind. The battles wait for a blow to land before they show it, and throw when it does
 * not, which stops the sheet instead of saving the wrong moment.
 */
#include "sheets/showcase.h"

#include <fmt/core.h>

#include <stdexcept>

#include "support/battle_game.h"

namespace Sheets {
namespace {

using Core::Players::PlayerType;
using Engine::Vec2;
using Testing::BattleGame;
using Testing::GameOptions;
using Testing::WaveRow;

GameOptions Player(glm::ivec2 size, std::string_view terrain) {
  Core::Storage::AllPlayerStorageData heroes;
  for (int index = 1; index <= 9; ++index) {
    // Whole-number arithmetic gives the heroes varied values: the first falls from 5 to 1 along
    // the list, and the second moves between 1 and 7. Hero 4 gets 3 and 7.
    heroes.PlayerStoragesData.push_back({static_cast<PlayerType>(index), 5 - index / 2, index * 5 % 7 + 1, true});
  }
  // The patch points the fixture location at the wanted terrain, so a scene chooses its scenery by
  // name alone.
  return {.Progress = Core::Storage::MetaStorageData{.SoftCurrencyAmount = 840, .PlayerLevel = 9, .PlayerExp = 120},
          .Heroes = heroes,
          .Patches = {{"configs/locations/fixture",
                       fmt::format(R"({{"_terrainConfig": "configs/terrains/{}"}})", terrain)}},
          .Size = size};
}

// Call it once the shot is on its way but has not landed, since the health it compares with is
// read here. Any change ends the wait, not only a loss.
void WaitForChange(BattleGame& game, const std::function<int()>& health) {
  const int before = health();
  if (!game.WaitUntil([&] { return health() != before; }, 15))
    throw std::runtime_error("the showcase's blow has missed");
}

void Aiming(glm::ivec2 size, const Testing::Look& look) {
  const WaveRow wave{.Enemies = {{"goblin", 6.2f}, {"orc", 8.4f}}, .Traps = {{"balloon", 7.4f}, {"barrel", 4}}};
  auto game = BattleGame::InRun({.Waves = std::vector(5, wave), .Game = Player(size, "meadow")});
  game.Wait(1);
  // The bow is drawn and never released, so the picture catches the aim.
  game.Draw({24, 0.78f});
  game.Wait(0.6f);
  look(game, "aiming");
}

void Blast(glm::ivec2 size, const Testing::Look& look) {
  const WaveRow wave{.Enemies = {{"mummy", 12.4f, 6}, {"cobra", 17.8f, 6}}, .Traps = {{"barrel", 15}}};
  auto game = BattleGame::InRun({.Waves = std::vector(6, wave), .Game = Player(size, "desert")});
  game.ShootAt(game.Traps().front().At + Vec2(0, 1.2f), Testing::Arc::High, 0.48f);
  // The barrel stands between the two enemies, and the first one's health tells when the blast has
  // reached it.
  WaitForChange(game, [&] { return game.Enemies().front().Health; });
  game.Wait(0.3f);
  look(game, "blast");
}

void BossAndShop(glm::ivec2 size, const Testing::Look& look) {
  const WaveRow first{.Enemies = {{"rat", 15}}, .Reward = 240};
  const WaveRow last{.Enemies = {{"mammoth_elite", 5, 1, true}}};
  auto game = BattleGame::InRun({.Waves = {first, last}, .Game = Player(size, "snow_night")});
  game.FightWave();
  game.Wait(1);
  look(game, "shop");

  game.TapButton("CloseButton");
  game.WaitForTurn();
  // A weak shot steeply downwards uses up the hero's turn, so that the boss strikes. The wait
  // below therefore watches the hero's health.
  game.Shoot({-75, 0.3f});
  WaitForChange(game, [&] { return game.Hero().Health; });
  game.Wait(0.45f);
  look(game, "boss");
}

void Heroes(glm::ivec2 size, const Testing::Look& look) {
  Testing::TestGame game(Player(size, "meadow"));
  game.Wait(1);
  game.TapButton("HeroesButton");
  game.Wait(1);
  look(game, "heroes");
}

}  // namespace

void Showcase(glm::ivec2 windowSize, const Testing::Look& look) {
  // The order here sets the order of the stops, and so the numbers of the pictures. BossAndShop
  // gives two of them.
  for (const auto moment : {Aiming, Blast, BossAndShop, Heroes}) moment(windowSize, look);
}

}  // namespace Sheets
