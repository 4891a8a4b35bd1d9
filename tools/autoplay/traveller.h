#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "autoplay/archer.h"
#include "autoplay/watchdog.h"

namespace Autoplay {

/// Who plays: the bot, who weighs every aim against his error and every card and level by what it adds, or a person,
/// who takes the shot and the card that a person would.
enum class PlayerKind { Bot, Person };

/// What kind of player the bot is.
struct Habits {
  PlayerKind Kind = PlayerKind::Bot;
  HandError Error;
  /// Once won, he plays this hero and no other.
  std::optional<Core::Players::PlayerType> Hero;
  /// He buys this kind whenever he can, and saves for nothing else.
  std::optional<Core::Buffs::BuffType> FavouriteBuff;
  std::optional<Core::Buffs::BuffType> ShunnedBuff;
  /// When set, he buys each of these cards once, whenever he is offered it and can pay, and no others: none if it is
  /// empty.
  std::optional<std::vector<Core::Buffs::BuffTypeData>> OnlyCards;
};

/// One run, from its first wave to its result.
struct RunRecord {
  static constexpr int Tutorial = -1;

  int Location = Tutorial;
  int FirstWave = 0;  // of the location, from 0: above 0 for a run that was continued from its save
  Core::Players::PlayerType Hero{};
  int HeroLevel = 0, Upgrades = 0;
  bool IsWon = false;
  std::vector<float> Tolls{};  // for each wave begun, the share of the maximum health that it cost
  int Turns = 0;
  float Seconds = 0;
  float HealthLeft = 0;  // a share of the maximum
  int AffordableShops = 0;
  int CardsBought = 0;
  int PlayerLevel = 1;  // at the start
  int LevelPrice = 0;   // the experience that his next level took then: 0 at the last level
  int Experience = 0;   // that the run paid
  // Back in the menu, with the rewards banked:
  bool CanGrow = false;    // some upgrade or a level of his hero is within reach
  bool IsBarFull = false;  // he holds the experience of a level that he has not been given

  int Waves() const { return static_cast<int>(Tolls.size()); }
};

/// A bot who plays the journey as a person would: he looks at the game, and touches it through the pointer alone.
/// Whatever goes wrong, a game that stops moving included, throws `std::runtime_error`.
class Traveller {
 public:
  Traveller(Testing::BattleGame& game, const Habits& habits, std::uint64_t seed);

  /// From the first launch to the journey screen, with every try that the battle takes.
  std::vector<RunRecord> PlayTutorial();
  /// From the menu, through the newest open location, and back to the menu.
  RunRecord PlayRun();
  /// The same, but only until that wave of the location begins (from 0), and the run has been saved there. The run is
  /// left as it stands, unless it is lost first.
  RunRecord PlayRunUntil(int wave);
  /// From the menu, the run that was saved, to its result.
  RunRecord ContinueRun();
  /// In the menu: buys levels and upgrades, and chooses a hero.
  void Spend();

  double SecondsPlayed() const { return _watchdog.Seconds(); }

 private:
  /// A hero, and how far the coins at hand would take him and the upgrades.
  struct Plan {
    std::size_t Hero = 0;  // in the catalogue
    int Level = 1, Upgrades = 0;
    float Strength = 0;
  };

  RunRecord Fight(int location, int firstWave = 0, int lastWave = std::numeric_limits<int>::max());
  void FightWave(RunRecord& run);
  void Shoot(Testing::Aim aim);
  void Shop(const Core::GameLoop::LocationConfig& location, RunRecord& run);
  /// A card on the shop's counter.
  using Offer = std::pair<const Engine::Object*, const Core::Buffs::BuffConfig*>;
  /// A person buys the card that reads best to him, and never re-draws.
  std::optional<std::size_t> PersonsCard(const std::vector<Offer>& affordable) const;
  float Appeal(const Core::Buffs::BuffConfig& card, const Core::GameLoop::LocationConfig& location, int waves) const;

  Plan BestPlan() const;
  /// A person keeps the hero he has levelled furthest, unless another is plainly stronger on the hero screen.
  Plan PersonsPlan() const;
  Plan PlanFor(std::size_t hero) const;
  void NoteStanding(RunRecord& run) const;
  void TrainHero(const Plan& plan);
  void BuyUpgrade();

  /// Waits for a button to be there and live, and taps it. With `within`, it is the one that belongs to that object.
  void Press(std::string_view button, const Engine::Object* within = nullptr);

  const App::GameSettingsConfig& Config() const { return _game.Services().Config; }
  const Core::Storage::MetaStorageData& Progress() const { return _game.Data<Core::Storage::MetaStorageData>(); }
  Core::Storage::PlayerStorageData Standing(Core::Players::PlayerType hero) const;
  const Core::GameLoop::LocationConfig& Location(int id) const;
  /// The damage of a location's usual enemy.
  static float UsualBlow(const Core::GameLoop::LocationConfig& location);

  Testing::BattleGame& _game;
  Habits _habits;
  Watchdog _watchdog;
  std::unique_ptr<Marksman> _marksman;
};

}  // namespace Autoplay
