// The game in a window as a player starts it (see game_process.h): the time
// to its first presented frame, and what it holds in memory on its main page.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "game_process.h"

namespace {

// From starting the program until its first frame (the splash) is on the
// screen; the median of the repetitions is the figure.
void StartupToFirstFrame(benchmark::State& state) {
  if (bench::display().empty()) {
    state.SkipWithError("no display, and no Xvfb to make one");
    return;
  }
  for (auto _ : state) {
    bench::GameProcess game({"--mark-first-frame", "--quit-after", "0"});
    double ms = game.msUntil("first frame");
    game.wait();
    if (ms < 0) {
      state.SkipWithError("the game showed no frame");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
BENCHMARK(StartupToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Resident size of the game 8 s after its start, on the main page.
void GameResidentOnMainPage(benchmark::State& state) {
  if (bench::display().empty()) {
    state.SkipWithError("no display, and no Xvfb to make one");
    return;
  }
  for (auto _ : state) {
    bench::GameProcess game({"--quit-after", "8500"});
    std::this_thread::sleep_for(std::chrono::milliseconds(8000));
    state.counters["resident_MB"] = bench::statusMb(game.pid(), "VmRSS");
    state.counters["peak_resident_MB"] = bench::statusMb(game.pid(), "VmHWM");
    game.wait();
  }
}
BENCHMARK(GameResidentOnMainPage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
