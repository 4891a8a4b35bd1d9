/*
 * Watches a running battle and throws on the first broken rule. The constructor hooks `Check` into
 * the game's `AfterStep`; each call adds the frame's unscaled time, drains the journal into a
 * running digest, then tests the time scale and, without cheats, the purses and the banking. The
 * last two kinds of test, on the time scale and the banking, compare the present frame with what
 * earlier calls left in the fields.
 */
#include "autoplay/watchdog.h"

#include <set>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/platform/files.h"

namespace Autoplay {
namespace {

using namespace Core::Storage;

// Compared with sums of the unscaled delta, so a raised time scale does not use it up faster.
constexpr double LongestShot = 60;  // seconds

void Require(bool isSo, const char* problem) {
  if (!isSo) throw std::runtime_error(problem);
}

/// FNV-1a.
std::uint64_t Mix(std::uint64_t digest, std::string_view text) {
  // Without the cast, a signed `char` above 127 would be sign-extended and change the upper bits
  // too.
  for (const char byte : text) digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return digest;
}

int CoinsOwedBy(const GameLoopStorageData& run) {
  const auto row =
      std::ranges::find(run.RewardsData, Core::GameLoop::RewardType::Soft, &Core::GameLoop::RewardData::RewardType);
  return row == run.RewardsData.end() ? 0 : row->Value;
}

// An empty list also counts as owing nothing.
bool OwesNothing(const GameLoopStorageData& run) {
  return std::ranges::all_of(run.RewardsData, [](const auto& reward) { return reward.Value == 0; });
}

}  // namespace

Watchdog::Watchdog(Testing::BattleGame& game, bool hasCheats) : _game(game), _hasCheats(hasCheats) {
  _game.AfterStep = [this] { Check(); };
}

std::uint64_t Watchdog::Digest() const {
  const std::filesystem::directory_iterator folder(_game.Options().Saves);
  std::uint64_t digest = _digest;
  // Directory order is unspecified; the set sorts the paths, so equal saves give equal digests.
  // Mixing into a local copy lets the digest be asked for repeatedly.
  for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
    digest = Mix(digest, Engine::Files::ReadText(file));
  }
  return digest;
}

void Watchdog::Check() {
  _seconds += Engine::Time::UnscaledDelta();
  CheckJournal();
  if (!_game.HasServices()) {
    // The next frame with services then only records a balance, so coins loaded from a save do not
    // pass for a gain.
    _knowsCoins = false;
    return;
  }
  CheckTimeScale();
  if (_hasCheats) return;
  CheckPurses();
  CheckBanking();
}

void Watchdog::CheckJournal() {
  for (const auto& [kind, text] : _game.Journal) {
    _digest = Mix(_digest, text);
    if (text.starts_with("GameFinished:true")) ++_wavesCleared;
    const bool wasAskedFor = text.starts_with("Не удалось распарсить в int строку ");
    if (kind == Engine::JournalKind::Error && !wasAskedFor) throw std::runtime_error("the game logged: " + text);
  }
  // Otherwise the next frame would mix and count the same entries again.
  _game.Journal.clear();
}

void Watchdog::CheckPurses() {
  Require(_game.Services().SoftCurrency.GetAmount() >= 0, "the coins are overdrawn");
  Require(_game.Services().CoreGameCurrency.GetAmount() >= 0, "the run's purse is overdrawn");
  for (const PlayerStorageData& hero : _game.Data<AllPlayerStorageData>().PlayerStoragesData) {
    Require(hero.CardCount >= 0, "a hero's cards are overdrawn");
  }
}

void Watchdog::CheckBanking() {
  // Coins come from nowhere but a run's record, which is then left with nothing to pay again, in memory or on disk.
  const int coins = _game.Services().SoftCurrency.GetAmount();
  const auto& run = _game.Data<GameLoopStorageData>();
  if (_knowsCoins && coins > _coins) {
    // With 10 coins and 5 owed a frame ago, 15 coins pass and 16 throw.
    Require(coins - _coins <= _coinsOwed, "more coins were banked than the run had won");
    Require(OwesNothing(run) && OwesNothing(_game.Saved<GameLoopStorageData>()), "a banked reward can be banked again");
  }
  _knowsCoins = true;
  _coins = coins;
  _coinsOwed = CoinsOwedBy(run);
}

void Watchdog::CheckTimeScale() {
  // The cheat panel's speeds are whole, and none of them is whole once a shot has raised it.
  const float scale = Engine::Time::Scale();
  if (scale == 1 || (_hasCheats && (scale == 2 || scale == 3))) {
    // The mark follows the clock at permitted speeds, so the difference below measures one
    // unbroken raised stretch.
    _raisedSince = _seconds;
    return;
  }
  Require(_game.IsInRun() && !_game.CanShoot() && _game.Screens().front() != "ChooseBuffScreen",
          "the time scale is raised outside a shot");
  Require(_seconds - _raisedSince < LongestShot, "the time scale stays raised");
}

}  // namespace Autoplay
