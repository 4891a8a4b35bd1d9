/*
 * Plays runs of the game from the menu to their result, by taps and drawn shots, and records how
 * they went. The public calls tap their way into a battle and hand over to `Fight`, which takes a
 * wave and then the shop after it, until a wave is followed by some other screen or the wave asked
 * for is reached. The record is passed along and filled on the way. The number of its tolls serves
 * as the wave counter, so a wave has to be fought before its shop is visited.
 */
#include "autoplay/traveller.h"

#include <algorithm>
#include <stdexcept>

#include "autoplay/appraisal.h"
#include "autoplay/person.h"
#include "core/buffs/choose_buff_screen.h"
#include "core/enemies/configs.h"
#include "core/game_loop/configs.h"
#include "engine/scene/scenes.h"
#include "meta/player_info/configs.h"

namespace Autoplay {
namespace {

using Core::Buffs::BuffConfig;
using Core::GameLoop::LocationConfig;

// How long a person takes over things, in seconds. It counts toward the length of a run.
constexpr float AimingTime = 2.5f;
constexpr float ReadingTime = 4;

// Counted over all the waves of a run together: the 401st turn throws.
constexpr int LongestRun = 400;  // turns
/// The gain that a gem is expected to bring in a later shop, if it is not spent in this one.
constexpr float WorthOfAGem = 0.0035f;
/// Offers that promise less than this are re-drawn, if enough would be left to buy something.
constexpr float PoorAppeal = 0.05f;
constexpr int UsefulPurse = 50;

// Health below zero counts as none left: -5 of 40 gives 0, not -0.125.
float HealthShare(const Core::Characters::CharacterData& hero) {
  return static_cast<float>(std::max(0, hero.Health)) / static_cast<float>(hero.MaxHealth);
}

}  // namespace

Traveller::Traveller(Testing::BattleGame& game, const Habits& habits, std::uint64_t seed)
    : _game(game), _habits(habits), _watchdog(game, false) {
  if (habits.Kind == PlayerKind::Person) {
    _marksman = std::make_unique<Person>(habits.Error, seed);
  } else {
    _marksman = std::make_unique<Archer>(habits.Error, seed);
  }
}

std::vector<RunRecord> Traveller::PlayTutorial() {
  constexpr std::size_t MostTries = 20;
  std::vector<RunRecord> tries{Fight(RunRecord::Tutorial)};
  while (!tries.back().IsWon) {
    // Checked before the restart, so the twentieth loss throws and no further try begins.
    if (tries.size() == MostTries) throw std::runtime_error("the tutorial cannot be won");
    Press("LoseRestartLocationButton");
    tries.push_back(Fight(RunRecord::Tutorial));
  }
  Press("WinToMenuButton");
  Press("ElementButton");
  Press("LevelUpButton");
  return tries;
}

RunRecord Traveller::PlayRun() {
  // With no wave to stop at, the fight goes on to its result, where one of the two buttons below
  // can be tapped.
  RunRecord run = PlayRunUntil(std::numeric_limits<int>::max());
  Press(run.IsWon ? "WinToMenuButton" : "LoseToMenuButton");
  NoteStanding(run);
  return run;
}

// With `wave` 2, waves 0 and 1 are fought, the shop after each is visited, and there it stops.
// `IsWon` then says just that the hero is alive, which tells a run that came so far from one that
// was lost.
RunRecord Traveller::PlayRunUntil(int wave) {
  const int location = Progress().LastOpenedLocationId;
  if (Progress().IsTutorialComplete) Press("JourneyButton");
  Press("MainLocationInfoPanel/StartLevelButton");
  return Fight(location, 0, wave);
}

RunRecord Traveller::ContinueRun() {
  const Core::Storage::GameLoopStorageData& saved = _game.Data<Core::Storage::GameLoopStorageData>();
  // Copied before the tap, since `saved` refers to the game's own record.
  const int location = saved.LocationId, wave = saved.LevelId;
  Press("ContinueLevelButton");
  RunRecord run = Fight(location, wave);
  Press(run.IsWon ? "WinToMenuButton" : "LoseToMenuButton");
  NoteStanding(run);
  return run;
}

RunRecord Traveller::Fight(int location, int firstWave, int lastWave) {
  if (!_game.WaitUntil([this] { return _game.TopScreen() == "GameScreen"; })) {
    throw std::runtime_error("the run does not start");
  }
  const double start = SecondsPlayed();
  RunRecord run{.Location = location,
                .FirstWave = firstWave,
                .Hero = Progress().CurrentPlayerType,
                .HeroLevel = Standing(Progress().CurrentPlayerType).Level,
                .Upgrades = Progress().PlayerUpgradeBoughtCount,
                .PlayerLevel = Progress().PlayerLevel};
  if (const auto* next = Config().PlayerInfoConfig->GetLevelConfigData(run.PlayerLevel + 1)) run.LevelPrice = next->Exp;
  // Each wave begins with the run saved.
  while (firstWave + run.Waves() < lastWave) {
    FightWave(run);
    if (_game.TopScreen() != "ChooseBuffScreen") break;
    Shop(Location(location), run);
  }
  run.IsWon = _game.Hero().Health > 0;
  run.HealthLeft = HealthShare(_game.Hero());
  run.Seconds = static_cast<float>(SecondsPlayed() - start);
  // Read before the tap back to the menu, where the rewards are banked and the run's location
  // turns negative.
  run.Experience =
      _game.Data<Core::Storage::GameLoopStorageData>().GetRewardData(Core::GameLoop::RewardType::Exp).Value;
  return run;
}

void Traveller::FightWave(RunRecord& run) {
  _game.WaitForTurn();
  const float health = HealthShare(_game.Hero());
  // The wave about to be fought has no toll yet, hence the 1: in a location of 5 waves, a run
  // continued from wave 3 with one wave behind it has 3 + 1 + 1 = 5, and this is the last.
  const bool isLast =
      run.FirstWave + run.Waves() + 1 == static_cast<int>(Location(run.Location).LevelConfigsData.size());
  while (_game.WaitForTurn()) {
    if (++run.Turns > LongestRun) throw std::runtime_error("the run does not end");
    Shoot(_marksman->NextShot(_game, !isLast));
  }
  // Pushed for a lost wave too, so `Waves()` counts waves begun, and the waves cleared in a lost
  // run are one fewer. The toll is negative if he ends the wave with a greater share than he began
  // it.
  run.Tolls.push_back(health - HealthShare(_game.Hero()));
}

void Traveller::Shoot(Testing::Aim aim) {
  if (!_game.TryDraw(aim)) {
    Press("InspectLocationButton");  // the tutorial lets nothing else be touched until the lens has been tried
    _game.WaitForTurn();
    _game.Draw(aim);
  }
  _game.Wait(AimingTime);
  _game.Up();
}

void Traveller::Shop(const LocationConfig& location, RunRecord& run) {
  const Core::Buffs::BuffsConfig& catalogue = *Config().BuffsConfig;
  const bool isGuided = run.Location == RunRecord::Tutorial;
  // What he is told to buy, he buys as the bot does.
  const bool isPerson = _habits.Kind == PlayerKind::Person && !isGuided && !_habits.OnlyCards;
  for (int redraws = 0;; ++redraws) {
    _game.Wait(ReadingTime);
    const Engine::Object* best = nullptr;
    Core::Buffs::BuffTypeData bestCard{};
    float bestAppeal = 0;
    std::vector<Offer> affordable;
    for (const auto& panel : Engine::Scenes::FindFirst<Core::Buffs::ChooseBuffScreen>()->BuffPanels) {
      if (!panel->IsLive()) continue;
      const BuffConfig& card = *catalogue.GetBuffConfig(panel->BuffTypeData);
      if (!card.IsEnoughCurrency) continue;
      affordable.emplace_back(&panel->Owner(), &card);
      if (isPerson) continue;
      // In the tutorial he does as the hint says, and takes the first card.
      const float appeal = isGuided ? 1 : Appeal(card, location, run.FirstWave + run.Waves());
      // Strictly more, from a start of 0: a card that promises nothing is left on the counter, and
      // among equals the first stays, which is what picks the first card in the tutorial.
      if (appeal > bestAppeal) {
        best = &panel->Owner();
        bestCard = card.BuffTypeData;
        bestAppeal = appeal;
      }
    }
    // Counted on the first look alone, so that a shop with several re-draws still counts once.
    if (redraws == 0 && !affordable.empty()) ++run.AffordableShops;
    if (isPerson) {
      if (const std::optional<std::size_t> pick = PersonsCard(affordable)) {
        best = affordable[*pick].first;
        bestCard = affordable[*pick].second->BuffTypeData;
      }
    }

    // The price climbs with every re-draw in this shop. Were the first 10 gems and the step 5, the
    // third would cost 20, and he would need 70 in hand to go for it.
    const int redrawCost = catalogue.RefreshBuffsCost + redraws * catalogue.RefreshBuffsCostStep;
    // A poor card is still bought when he cannot afford to look further, since `best` is set by
    // any appeal above 0. With no `best` at all, the shop is closed without buying.
    if (isPerson || bestAppeal >= PoorAppeal || _habits.OnlyCards ||
        _game.Services().CoreGameCurrency.GetAmount() < redrawCost + UsefulPurse) {
      Press(best ? "BuyButton" : "CloseButton", best);
      if (best) ++run.CardsBought;
      // This is the traveller's own copy of the habits, so a card bought here stays off the list
      // in his later runs as well.
      if (best && _habits.OnlyCards) std::erase(*_habits.OnlyCards, bestCard);  // a card used up is offered again
      break;
    }
    Press("RefreshButton");
  }
  if (!_game.WaitUntil([this] { return _game.TopScreen() != "ChooseBuffScreen"; })) {
    throw std::runtime_error("the shop does not close");
  }
}

std::optional<std::size_t> Traveller::PersonsCard(const std::vector<Offer>& affordable) const {
  std::vector<std::size_t> wanted;
  std::vector<const BuffConfig*> cards;
  for (std::size_t index = 0; index < affordable.size(); ++index) {
    const Core::Buffs::BuffType kind = affordable[index].second->BuffTypeData.BuffType;
    // A favourite is taken at once, however well the others read. A habit that is not set equals
    // no kind, so neither test then holds.
    if (kind == _habits.FavouriteBuff) return index;
    if (kind == _habits.ShunnedBuff) continue;
    wanted.push_back(index);
    cards.push_back(affordable[index].second);
  }
  const std::optional<std::size_t> pick = CardThatReadsBest(cards, HealthShare(_game.Hero()));
  // The pick counts among the cards left after the shunned ones were dropped, and is turned back
  // into a place among the offers: with the first of three shunned, `wanted` is {1, 2}, and pick 1
  // means offer 2.
  return pick ? std::optional(wanted[*pick]) : std::nullopt;
}

float Traveller::Appeal(const BuffConfig& card, const LocationConfig& location, int waves) const {
  if (_habits.OnlyCards) return std::ranges::find(*_habits.OnlyCards, card.BuffTypeData) != _habits.OnlyCards->end();
  if (card.BuffTypeData.BuffType == _habits.ShunnedBuff) return 0;
  const float gain = GainFrom(card, _game.Hero(), _game.Services().Buffs.BoughtBuffs(), UsualBlow(location));
  // The 10 lifts a favourite far above `PoorAppeal` and the usual gains, and its price is not held
  // against it.
  if (card.BuffTypeData.BuffType == _habits.FavouriteBuff) return 10 + gain;
  // `waves` is the number of the wave to come, so 4 of 5 means the last shop, after which gems buy
  // nothing. Before that, a card that costs 40 loses 0.14: a gain of 0.20 leaves 0.06 and passes
  // `PoorAppeal`, while 0.18 leaves 0.04 and does not.
  const bool isLastShop = waves + 1 == static_cast<int>(location.LevelConfigsData.size());
  return card.IsFree || isLastShop ? gain : gain - WorthOfAGem * static_cast<float>(card.Cost);
}

const LocationConfig& Traveller::Location(int id) const {
  const Core::GameLoop::GameLoopConfig& journey = *Config().GameLoopConfig;
  // The tutorial's -1 is no index, so it has to be sorted out before the look-up.
  return id == RunRecord::Tutorial ? *journey.TutorialLocationConfig : *journey.LocationConfigs.at(id);
}

// A plain mean over the rows of all the waves, in which a row counts once: damages of 4, 6 and 11
// give 7. The location must have at least one row, since their count is the divisor.
float Traveller::UsualBlow(const LocationConfig& location) {
  float sum = 0, count = 0;
  for (const auto& level : location.LevelConfigsData) {
    for (const auto& row : level.WaveConfigData.EnemyWaveConfigsData) {
      sum += static_cast<float>(row.EnemyConfig->GetLevelConfigData(row.EnemyLevel).Damage);
      ++count;
    }
  }
  return sum / count;
}

}  // namespace Autoplay
