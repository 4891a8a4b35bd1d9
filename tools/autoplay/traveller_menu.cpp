/*
 * Spends what a run has earned, and notes what is within reach afterwards. A plan is first worked
 * out from the saved progress without touching the game: `PlanFor` reckons how far one hero could
 * go, and `BestPlan` or `PersonsPlan` chooses among the heroes. `TrainHero` and `BuyUpgrade` then
 * carry it out by taps and compare the progress with what was planned, throwing if they differ.
 * All taps go through `Press`, which the battle code shares.
 */
#include <stdexcept>

#include "autoplay/appraisal.h"
#include "autoplay/person.h"
#include "autoplay/traveller.h"
#include "core/game_loop/configs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "meta/menu_loop/heroes/heroes_screen.h"
#include "meta/menu_loop/upgrades/upgrades_screen.h"
#include "meta/player_info/configs.h"

namespace Autoplay {
namespace {

using Core::Players::PlayerConfig;
using Core::Storage::PlayerStorageData;

/// Seconds between a tap and the next look at the screen, in which panels open and lists scroll.
constexpr float Glance = 0.7f;

// Takes whatever a touch at the button's place would hit and climbs its parents until it meets the
// owner, so a button at any depth inside the owner counts, and so does the owner itself.
bool BelongsTo(const Testing::VisibleButton& button, const Engine::Object& owner) {
  const Engine::Object* object = &Engine::Ui::HitTest(button.At)->Owner();
  while (object && object != &owner) object = object->Parent();
  return object != nullptr;
}

}  // namespace

void Traveller::Spend() {
  const Plan plan = _habits.Kind == PlayerKind::Person ? PersonsPlan() : BestPlan();
  TrainHero(plan);
  // The hero comes first because the plan gave him the first call on the coins. The upgrades
  // screen is opened once, and not at all when there is nothing to buy there.
  if (Progress().PlayerUpgradeBoughtCount < plan.Upgrades) Press("UpgradesButton");
  while (Progress().PlayerUpgradeBoughtCount < plan.Upgrades) BuyUpgrade();
}

Traveller::Plan Traveller::BestPlan() const {
  const auto& heroes = Config().PlayersConfig->PlayerConfigs;
  Plan best;
  for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
    if (!Standing(heroes[hero]->PlayerType).IsOpened) continue;
    const Plan plan = PlanFor(hero);
    // The hero of his habits wins whatever his strength, but only once he is open; until then the
    // strongest open hero is planned for.
    if (heroes[hero]->PlayerType == _habits.Hero) return plan;
    if (plan.Strength > best.Strength) best = plan;
  }
  return best;
}

Traveller::Plan Traveller::PersonsPlan() const {
  const auto& heroes = Config().PlayersConfig->PlayerConfigs;
  std::optional<std::size_t> kept;
  for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
    const PlayerStorageData standing = Standing(heroes[hero]->PlayerType);
    if (!standing.IsOpened) continue;
    if (heroes[hero]->PlayerType == _habits.Hero) return PlanFor(hero);
    const bool isCurrent = heroes[hero]->PlayerType == Progress().CurrentPlayerType;
    const int keptLevel = kept ? Standing(heroes[*kept]->PlayerType).Level : 0;
    // Of heroes at the same level, the one in play is kept. With levels 3, 5 and 5, the second is
    // kept unless the third is the current one.
    if (standing.Level > keptLevel || (standing.Level == keptLevel && isCurrent)) kept = hero;
  }
  if (!kept) throw std::runtime_error("no hero is open");
  Plan best = PlanFor(*kept);
  for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
    if (hero == *kept || !Standing(heroes[hero]->PlayerType).IsOpened) continue;
    const Plan plan = PlanFor(hero);
    // Compared at the levels that the coins would bring them to, not at those they have now, and
    // against the best so far, so a later hero must outdo any that has already replaced the kept
    // one.
    if (IsPlainlyStronger(*heroes[hero]->GetLevelConfigData(plan.Level),
                          *heroes[best.Hero]->GetLevelConfigData(best.Level))) {
      best = plan;
    }
  }
  return best;
}

Traveller::Plan Traveller::PlanFor(std::size_t index) const {
  const PlayerConfig& hero = *Config().PlayersConfig->PlayerConfigs[index];
  const Meta::Upgrades::UpgradesConfig& upgrades = *Config().UpgradesConfig;
  const PlayerStorageData standing = Standing(hero.PlayerType);
  Plan plan{index, standing.Level, Progress().PlayerUpgradeBoughtCount};

  // Levels first, since their cards are scarcer than coins; what is left goes up the chain.
  int coins = Progress().SoftCurrencyAmount, cards = standing.CardCount;
  for (; const auto* next = hero.GetLevelConfigData(plan.Level + 1); ++plan.Level) {
    // A level needs both its coins and its cards. With 100 coins and 10 cards, a level at 60 and 4
    // is taken, the next at 50 and 6 is not, and 40 coins are left for the upgrades.
    if (next->Cost > coins || next->CostCards > cards) break;
    coins -= next->Cost;
    cards -= next->CostCards;
  }
  // The number bought is also the index of the next one, so the chain is climbed in order, and the
  // first upgrade out of reach ends it even if a later one is cheaper.
  for (; plan.Upgrades < static_cast<int>(upgrades.UpgradeConfigs.size()); ++plan.Upgrades) {
    const Meta::Upgrades::UpgradeConfig& next = *upgrades.UpgradeConfigs[plan.Upgrades];
    if (next.Cost > coins || next.PlayerLevel > Progress().PlayerLevel) break;
    coins -= next.Cost;
  }
  // Once the journey is over, he keeps in mind the last location.
  const auto last = static_cast<int>(Config().GameLoopConfig->LocationConfigs.size()) - 1;
  const float blow = UsualBlow(Location(std::min(Progress().LastOpenedLocationId, last)));
  plan.Strength = StrengthOf(HeroAt(hero, plan.Level, upgrades, plan.Upgrades), {}, blow);
  return plan;
}

void Traveller::TrainHero(const Plan& plan) {
  const Core::Players::PlayerType hero = Config().PlayersConfig->PlayerConfigs[plan.Hero]->PlayerType;
  if (hero == Progress().CurrentPlayerType && Standing(hero).Level == plan.Level) return;

  Press("HeroesButton");
  const Engine::Object& card =
      Engine::Scenes::FindFirst<Meta::MenuLoop::HeroesScreen>()->HeroElements[plan.Hero]->Owner();
  // Noted before the taps, which change the current hero.
  const bool isNew = hero != Progress().CurrentPlayerType;
  Press("ElementButton", &card);
  if (isNew) {
    Press("SelectButton", &card);
    Press(_game.FindButton("OpenButton") ? "OpenButton" : "ElementButton", &card);
  }
  // One tap for each level still missing: from level 3 to a planned 5, two.
  for (int level = Standing(hero).Level; level < plan.Level; ++level) Press("LevelUpButton");
  Press("CloseButton");
  if (hero != Progress().CurrentPlayerType || Standing(hero).Level != plan.Level) {
    throw std::runtime_error("the hero was not chosen or levelled");
  }
}

void Traveller::NoteStanding(RunRecord& run) const {
  const auto isBanked = [this] { return _game.Data<Core::Storage::GameLoopStorageData>().LocationId < 0; };
  // Until then the coins and experience read below might still lack what the run paid.
  if (!_game.WaitUntil(isBanked)) throw std::runtime_error("the rewards were not banked");
  const auto& chain = Config().UpgradesConfig->UpgradeConfigs;
  const int bought = Progress().PlayerUpgradeBoughtCount, coins = Progress().SoftCurrencyAmount;
  // The size is tested first, since with the whole chain bought there is no `chain[bought]`.
  const bool canUpgrade = bought < static_cast<int>(chain.size()) && chain[bought]->Cost <= coins &&
                          chain[bought]->PlayerLevel <= Progress().PlayerLevel;
  const PlayerStorageData hero = Standing(Progress().CurrentPlayerType);
  const auto* level = Config().PlayersConfig->GetPlayerConfig(hero.PlayerType)->GetLevelConfigData(hero.Level + 1);
  // Either one is enough, and each is weighed against the whole purse: with 50 coins, an upgrade
  // at 50 and a level at 50 both count as within reach, though he could pay for just one.
  run.CanGrow = canUpgrade || (level && level->Cost <= coins && level->CostCards <= hero.CardCount);
  const auto* next = Config().PlayerInfoConfig->GetLevelConfigData(Progress().PlayerLevel + 1);
  run.IsBarFull = next && Progress().PlayerExp >= next->Exp;
}

void Traveller::BuyUpgrade() {
  const int bought = Progress().PlayerUpgradeBoughtCount;
  Press("SelectButton", &Engine::Scenes::FindFirst<Meta::MenuLoop::UpgradesScreen>()->UpgradeElements[bought]->Owner());
  Press("BuyButton");
  // `Spend` repeats until the count reaches the plan, so a tap that sold nothing has to stop it
  // here.
  if (Progress().PlayerUpgradeBoughtCount != bought + 1) throw std::runtime_error("the upgrade was not sold");
}

void Traveller::Press(std::string_view name, const Engine::Object* within) {
  constexpr int MostGlances = 30;
  for (int glance = 0; glance < MostGlances; ++glance) {
    // The wait comes before the look, so even a button that is ready costs 0.7 seconds, and one
    // that does not come is given up after 30 looks, or 21 seconds.
    _game.Wait(Glance);
    // Several buttons may share a name, as on the cards of a list, so they are gone through until
    // one is live and in the right place.
    for (int index = 0; const auto button = _game.FindButton(name, index); ++index) {
      if (!button->Interactable || (within && !BelongsTo(*button, *within))) continue;
      _game.Tap(button->At);
      _game.Step();
      return;
    }
  }
  throw std::runtime_error(fmt::format("the game stopped on {}: \"{}\" cannot be tapped", _game.TopScreen(), name));
}

PlayerStorageData Traveller::Standing(Core::Players::PlayerType hero) const {
  // The record's own look-up would add a missing row, and the bot changes nothing.
  const auto& rows = _game.Data<Core::Storage::AllPlayerStorageData>().PlayerStoragesData;
  const auto row = std::ranges::find(rows, hero, &PlayerStorageData::PlayerType);
  // A hero without a row gets a fresh record of his own. The result is a copy and does not follow
  // later purchases, so `TrainHero` asks again after its taps.
  return row == rows.end() ? PlayerStorageData{hero} : *row;
}

}  // namespace Autoplay
