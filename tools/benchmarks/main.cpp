// What the game costs, measured on the real game with the real renderer off screen. Run it from the release build,
// on a quiet machine. The figures are in the counters; tools/startup/measure covers the real window.

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/display.h"
#include "support/battle_game.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using Testing::BattleGame;

constexpr int FrameRate = 120;

/// Draws every frame of a game, no faster than a player would see them, and times its update and its draw list.
class Stopwatch {
 public:
  struct Frame {
    double Milliseconds;  // both together
    double UpdateMilliseconds;
    int DrawCalls;
  };

  /// Between two frames the game sleeps, and the machine may let the caches go cold; the software renderer that draws
  /// the picture here clears them too. A warm stopwatch presents nothing and waits for the next frame busily, which
  /// leaves only what the game's own work costs.
  enum class Caches { AsInPlay, KeptWarm };

  explicit Stopwatch(BattleGame& game, Caches caches = Caches::AsInPlay)
      : _game(game), _display(Engine::Display::Mode::Hidden, "", game.Options().Size) {
    _game.BeforeStep = [this] { _start = SteadyClock::now(); };
    _game.AfterStep = [this, caches] {
      const SteadyClock::time_point updated = SteadyClock::now();
      const int drawCalls = _display.Build();
      const auto since = [this](SteadyClock::time_point end) {
        return std::chrono::duration<double, std::milli>(end - _start).count();
      };
      Frames.push_back({since(SteadyClock::now()), since(updated), drawCalls});
      const SteadyClock::time_point next = _start + std::chrono::microseconds(1'000'000 / FrameRate);
      if (caches == Caches::KeptWarm) {
        while (SteadyClock::now() < next) {
        }
        return;
      }
      _display.Present();
      std::this_thread::sleep_until(next);
    };
    KeepToThisCore();
    _game.Wait(3);  // what the loading screen gives the art to warm up
    Frames.clear();
  }
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;
  ~Stopwatch() {
    _game.BeforeStep = _game.AfterStep = nullptr;
    pthread_setaffinity_np(pthread_self(), sizeof _formerCores, &_formerCores);
  }

  std::vector<Frame> Frames;

 private:
  /// Once the renderer has started its threads, which stay free to move. Waking from its sleep, the game's thread was
  /// otherwise put on another core in almost every frame, and began the frame among another core's caches. Threads
  /// started later inherit the choice, so it lasts only as long as the stopwatch.
  void KeepToThisCore() {
    pthread_getaffinity_np(pthread_self(), sizeof _formerCores, &_formerCores);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
  }

  BattleGame& _game;
  Engine::Display _display;
  SteadyClock::time_point _start;
  cpu_set_t _formerCores{};
};

void Report(benchmark::State& state, std::vector<Stopwatch::Frame> frames) {
  using Frame = Stopwatch::Frame;
  std::ranges::sort(frames, {}, &Frame::Milliseconds);
  const auto count = static_cast<double>(frames.size());
  double total = 0, updates = 0;
  for (const Frame& frame : frames) {
    total += frame.Milliseconds;
    updates += frame.UpdateMilliseconds;
  }
  state.counters["frames"] = count;
  state.counters["mean_ms"] = total / count;
  // The rest of the mean is the draw list's.
  state.counters["update_mean_ms"] = updates / count;
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100].Milliseconds;
  state.counters["worst_ms"] = frames.back().Milliseconds;
  state.counters["draw_calls"] = std::ranges::max(frames, {}, &Frame::DrawCalls).DrawCalls;
}

/// A crowd that nothing kills among eight traps that set each other off, under twenty arrows.
Testing::RunFixture HeavyFight(int enemyCount, bool everyArrowExplodes) {
  const std::vector<std::string> kinds{"goblin", "orc", "bones", "jackal", "mummy", "toadstool"};
  Testing::RunFixture fixture{
      .Waves = {{.Enemies = {}}}, .Buffs = {"arrow_storm", "trident"}, .Health = 100'000, .Game = {.Fps = FrameRate}};
  if (everyArrowExplodes) fixture.Buffs.insert(fixture.Buffs.end(), {"firecracker", "ember_tips", "spark"});
  for (int index = 0; index < enemyCount; ++index) {
    const float x = 18 + 14 * static_cast<float>(index) / static_cast<float>(enemyCount);
    fixture.Waves[0].Enemies.push_back({kinds[index % kinds.size()], x});
  }
  for (int index = 0; index < 8; ++index) {
    fixture.Waves[0].Traps.push_back({index % 4 == 3 ? "balloon" : "barrel", 17 + 2 * static_cast<float>(index)});
  }

  auto& patches = fixture.Game.Patches;
  for (const std::string& kind : kinds) {
    patches["configs/enemies/" + kind] = R"({"_enemyLevelConfigsData": [{"_damage": 5, "_health": 90000}]})";
  }
  patches["configs/buffs/arrow_storm"] = R"({"_arrowCount": 3, "_delay": 0.1})";
  patches["configs/buffs/trident"] = R"({"_arrowCount": 4})";
  patches["configs/locations/fixture"] = R"({"_terrainConfig": "configs/terrains/meadow"})";
  return fixture;
}

/// The frames from the release until the enemies' turn begins, over several such fights in one launch.
void HeaviestShot(benchmark::State& state) {
  auto game = BattleGame::InRun(HeavyFight(static_cast<int>(state.range(0)), state.range(1) != 0));
  const Core::Storage::GameLoopStorageData start = game.Data<Core::Storage::GameLoopStorageData>();
  bool isOver = false;
  game.Services().Shooting.OnTurnEnded.Add(&game.Services().Shooting, [&isOver] { isOver = true; });
  Stopwatch watch(game, state.range(2) != 0 ? Stopwatch::Caches::KeptWarm : Stopwatch::Caches::AsInPlay);

  std::vector<Stopwatch::Frame> frames;
  for ([[maybe_unused]] auto iteration : state) {
    game.Draw(game.SolveAim(game.Enemies().front().Head, Testing::Arc::Low, 0.7f).value());
    watch.Frames.clear();
    isOver = false;
    game.Up();
    game.Wait(0.3f);
    state.counters["arrows"] = static_cast<double>(game.Arrows().size());
    if (!game.WaitUntil([&isOver] { return isOver; })) state.SkipWithError("the shot never ended");
    frames.insert(frames.end(), watch.Frames.begin(), watch.Frames.end());
    if (game.Traps().size() > 2) state.SkipWithError("the barrels did not go off");

    game.TapButton("SettingsButton");
    game.TapButton("AbandonRunButton");
    game.Data<Core::Storage::GameLoopStorageData>() = start;
    game.Services().GameLoop.StartGame(0, 0, 0);
    game.WaitForTurn();
  }
  Report(state, frames);
}
BENCHMARK(HeaviestShot)
    ->ArgNames({"enemies", "exploding", "warm"})
    ->Args({12, 0, 0})
    ->Args({120, 0, 0})
    ->Args({12, 1, 0})
    ->Args({12, 0, 1})
    ->Args({12, 1, 1})
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

/// Every frame of a run through the journey's last location, shops and result included: none may stall on loading.
void WholeRun(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    BattleGame game({.Fps = 30});
    Stopwatch watch(game);
    auto& run = game.Data<Core::Storage::GameLoopStorageData>();
    run.PlayerMaxHealth = run.PlayerHealth = run.PlayerDamage = 100'000;
    game.Services().GameLoop.StartGame(
        static_cast<int>(game.Services().Config.GameLoopConfig->LocationConfigs.size()) - 1, 0, 0);
    for (game.FightWave(); game.TopScreen() == "ChooseBuffScreen"; game.FightWave()) {
      game.Wait(1);
      game.TapButton("CloseButton");
    }
    game.Wait(2);
    Report(state, watch.Frames);
  }
}
BENCHMARK(WholeRun)->Iterations(1)->Unit(benchmark::kSecond);

double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// What is alive in the menu after 5 runs and after 50, with a picture drawn now and then. The caches fill over the
/// first runs, as the art of each location is seen, so memory is also taken after 25: from there it should stay level.
void FiftyRuns(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    BattleGame game({.Fps = 30});
    int frame = 0;
    game.AfterStep = [&] {
      if (++frame % 20 == 0) game.Display().Build();
      game.Journal.clear();
    };
    for (int runs = 1; runs <= 50; ++runs) {
      game.Services().GameLoop.StartGame(
          runs % static_cast<int>(game.Services().Config.GameLoopConfig->LocationConfigs.size()), 0, 0);
      for (game.FightWave(); game.TopScreen() == "ChooseBuffScreen"; game.FightWave()) {
        game.Wait(1);
        const auto card = game.FindButton("BuyButton");
        game.TapButton(card && card->Interactable ? "BuyButton" : "CloseButton");
        game.Wait(4);
      }
      game.Wait(2);
      game.TapButton(game.FindButton("WinToMenuButton") ? "WinToMenuButton" : "LoseToMenuButton");
      game.Wait(5);
      if (runs != 5 && runs != 25 && runs != 50) continue;
      const Engine::LiveCounts live = game.App().Live();
      state.counters[fmt::format("objects_{}", runs)] = live.Objects;
      state.counters[fmt::format("tweens_{}", runs)] = live.Tweens;
      state.counters[fmt::format("tasks_{}", runs)] = live.Tasks;
      state.counters[fmt::format("megabytes_{}", runs)] = ResidentMegabytes();
    }
  }
}
BENCHMARK(FiftyRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
