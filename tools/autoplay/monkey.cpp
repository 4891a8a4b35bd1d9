#include "autoplay/monkey.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "autoplay/watchdog.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_input.h"

namespace Autoplay {
namespace {

using Engine::RandomStream;
using Engine::Vec2;
using Testing::VisibleButton;

constexpr double SecondsPerSeed = 15 * 60;
/// From anywhere in the game, sensible taps lead to the next shot sooner than this.
constexpr double LongestWayToAShot = 300;

template <class List>
auto Pick(RandomStream& dice, const List& list) {
  return list[dice.Index(static_cast<int>(list.size()))];
}

/// A new player, or one who is some way into the journey, on any kind of device.
Testing::GameOptions Sitting(std::uint64_t seed) {
  RandomStream dice(seed * 3);
  Testing::GameOptions options{.TutorialComplete = dice.Value() < 0.6f,
                               .Cheats = dice.Value() < 0.3f,
                               .Seed = seed,
                               .Size = Pick(dice, std::array<glm::ivec2, 3>{{{450, 975}, {420, 980}, {750, 1000}}}),
                               .Fps = Pick(dice, std::array{30, 30, 60, 60, 120})};
  if (!options.TutorialComplete) return options;

  const int location = dice.Between(0, 6);
  options.Progress = {.CurrentPlayerType = static_cast<Core::Players::PlayerType>(dice.Between(1, 9)),
                      .SoftCurrencyAmount = dice.Between(0, 5000),
                      .PlayerLevel = 1 + location * 3,
                      .PlayerUpgradeBoughtCount = dice.Between(0, location * 6),
                      .LastOpenedLocationId = location};
  options.Heroes.emplace().PlayerStoragesData.push_back(
      {options.Progress->CurrentPlayerType, dice.Between(1 + location, 10), dice.Between(0, 30), true});
  return options;
}

/// Plays one sitting: spells of mischief, each followed by a spell of real play, which proves that the mischief has
/// left a way on.
class Monkey {
 public:
  explicit Monkey(const Testing::GameOptions& options)
      : _dice(options.Seed * 5), _game(options), _watchdog(_game, options.Cheats) {}

  const Watchdog& Watch() const { return _watchdog; }

  void Play(double seconds) {
    // Some children leave a run alone for long enough to win it.
    const int patience = Pick(_dice, std::array{1, 4, 12, 40});
    while (_watchdog.Seconds() < seconds) {
      for (int count = _dice.Between(1, 14); count > 0; --count) MakeMischief();
      for (int count = _dice.Between(1, patience); count > 0 && _watchdog.Seconds() < seconds; --count) PlayToAShot();
      // The next mischief may fall anywhere: in mid-flight, in the enemies' turn, in the shop, on a result.
      _game.Wait(_dice.Range(0, 1) * _dice.Range(0, 9));
    }
  }

  std::string Whereabouts() const {
    std::string text = fmt::format("at {:.2f} s on", _watchdog.Seconds());
    for (const std::string& screen : _game.Screens()) text += " " + screen;
    return text;
  }

 private:
  bool Chance(float chance) { return _dice.Value() < chance; }
  Vec2 Anywhere() { return Engine::Screen::Size() * Vec2{_dice.Range(-0.05f, 1.05f), _dice.Range(-0.02f, 1.02f)}; }

  void MakeMischief() {
    const float roll = _dice.Value();
    if (roll < 0.45f) {
      TapSomeButton();
    } else if (roll < 0.57f) {
      TapAt(Anywhere());
    } else if (roll < 0.77f) {
      Drag();
    } else if (roll < 0.84f) {
      _game.Step(_dice.Range(0, 3));
    } else if (roll < 0.89f) {
      _game.App().SetFocus(Chance(0.5f));
    } else if (roll < 0.93f) {
      _game.App().Scroll(_dice.Range(-5, 5));
    } else if (roll < 0.96f) {
      _game.App().TypeText(Pick(_dice, std::array{"7", "-", "x", "99999999", "\b\b\b\b\b\b\b\b\b\b\b\b-3", "\b\b\b"}));
    } else if (roll < 0.985f) {
      if (TapNamed("SettingsButton")) _game.Wait(_dice.Range(0, 2));
      TapNamed("AbandonRunButton");
    } else {
      _game.Relaunch();
    }
    if (Chance(0.5f)) _game.Wait(_dice.Range(0, 1) * _dice.Range(0, 2));
  }

  void TapAt(Vec2 point) {
    for (int taps = Chance(0.3f) ? _dice.Between(2, 4) : 1; taps > 0; --taps) _game.Tap(point);
  }

  void TapSomeButton() {
    const std::vector<VisibleButton> buttons = _game.Buttons();
    if (buttons.empty()) return;
    // Abandoning has its own share of the mischief; more would keep the monkey from ever getting far.
    if (const VisibleButton button = Pick(_dice, buttons); button.Name != "AbandonRunButton") TapAt(button.At);
  }

  bool TapNamed(std::string_view name) {
    const auto button = _game.FindButton(name);
    if (button) _game.Tap(button->At);
    return button.has_value();
  }

  /// Now and then the finger stays down, into whatever comes next.
  void Drag() {
    _game.Down(Anywhere());
    for (int moves = _dice.Between(1, 5); moves > 0; --moves) {
      _game.Move(Anywhere());
      _game.Wait(Chance(0.1f) ? _dice.Range(0, 4) : 0.05f);
    }
    if (Chance(0.85f)) _game.Up();
  }

  void PlayToAShot() {
    _game.Up();
    for (const double start = _watchdog.Seconds(); _watchdog.Seconds() - start < LongestWayToAShot;) {
      _game.Wait(0.4f);
      if (_game.FindButton("WinButton")) {
        TapNamed("SwitchShownCheatsPanel");
      } else if (_game.TopScreen() == "SettingsScreen") {
        TapNamed("CloseButton");
      } else if (_game.TopScreen() != "GameScreen") {
        TapOnward();
      } else if (_game.CanShoot() && TryToShoot()) {
        return;
      }
    }
    throw std::runtime_error("no tap leads on");
  }

  void TapOnward() {
    std::vector<VisibleButton> buttons = _game.Buttons();
    std::erase_if(buttons, [](const VisibleButton& button) {
      return !button.Reachable || !button.Interactable || button.Name == "SettingsButton" ||
             button.Name == "SwitchShownCheatsPanel";
    });
    // Lists are long, so the ways out of a screen get a chance of their own.
    std::vector<VisibleButton> ways = buttons;
    std::erase_if(ways, [](const VisibleButton& button) {
      return button.Path.find("JourneyButton") == std::string::npos && button.Name != "StartLevelButton" &&
             button.Name != "ContinueLevelButton" && button.Name != "BuyButton" && button.Name != "LevelUpButton";
    });
    if (!buttons.empty()) _game.Tap(Pick(_dice, !ways.empty() && Chance(0.6f) ? ways : buttons).At);
  }

  bool TryToShoot() {
    if (Engine::Ui::HitTest(Engine::Screen::Size() / 2.0f)) {  // a hint is in the way
      TapOnward();
      return false;
    }

    const auto enemies = _game.Enemies();
    const auto traps = _game.Traps();
    Vec2 target =
        enemies.empty() ? Vec2(20, 0) : std::ranges::min(enemies, {}, [](auto& enemy) { return enemy.Feet.x; }).Head;
    if (!traps.empty() && Chance(0.2f)) target = Pick(_dice, traps).At + Vec2(0, _dice.Range(0, 7));
    Testing::Aim aim = _game.SolveAim(target).value_or(Testing::Aim{45, 1});
    aim.Angle += _dice.Range(-1.5f, 1.5f);
    if (!_game.TryDraw(aim)) return false;
    _game.Up();
    return true;
  }

  RandomStream _dice;
  Testing::BattleGame _game;
  Watchdog _watchdog;
};

}  // namespace

bool RunMonkey(std::uint64_t firstSeed, double hours) {
  double played = 0;
  for (std::uint64_t seed = firstSeed; played < hours * 3600; ++seed) {
    // Said beforehand, so that a crash too leaves its seed on the screen.
    fmt::print("seed {}: ", seed);
    std::fflush(stdout);

    Monkey monkey(Sitting(seed));
    try {
      monkey.Play(std::min(SecondsPerSeed, hours * 3600 - played));
    } catch (const std::exception& error) {
      fmt::print("FAILED {}: {}\nRepeat it with: autoplay monkey --seed {} --hours 0.25\n", monkey.Whereabouts(),
                 error.what(), seed);
      return false;
    }
    played += monkey.Watch().Seconds();
    fmt::print("{} waves cleared, digest {:016x}\n", monkey.Watch().WavesCleared(), monkey.Watch().Digest());
  }
  fmt::print("{:.2f} hours played, and nothing went wrong\n", played / 3600);
  return true;
}

}  // namespace Autoplay
