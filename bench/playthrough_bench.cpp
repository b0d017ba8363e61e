// Memory over a scripted play-through: level 1's walkthrough from the start of
// the program (splash, main page, level select) to the level's end, with every
// frame drawn at 800x480 as the window would. The play runs in a fresh process
// of this program, so that nothing an earlier benchmark held counts; it
// reports our heap at its peak (sampled after every frame) and the peak
// resident size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/drive/driver.h"
#include "game_process.h"
#include "platform/bitmap.h"
#include "platform/loop.h"
#include "platform/runtime.h"

namespace {

constexpr const char* kChildEnv = "ROOMESCAPE_BENCH_PLAY";
constexpr const char* kChildName = "PlayThroughChild";

std::size_t heapInUse() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// In the child: plays the script, then prints one line of figures.
void PlayThroughChild(benchmark::State& state) {
  std::string script = std::string(ROOMESCAPE_SOURCE_DIR) + "/tests/walkthroughs/" + std::getenv(kChildEnv);
  for (auto _ : state) {
    std::ifstream in(script);
    drive::Driver driver;
    platform::Bitmap screen;
    std::size_t peak = heapInUse(), frames = 0;
    std::string line, failure;
    for (int n = 1; failure.empty() && std::getline(in, line); ++n) {
      if (std::string err = driver.runLine(line); !err.empty())
        failure = script + ":" + std::to_string(n) + ": " + err;
      if (platform::Runtime* rt = driver.runtime())
        rt->loop().setFrameHandler([rt, &screen, &peak, &frames] {
          rt->frame();
          screen.drawStage(rt->stage());
          peak = std::max(peak, heapInUse());
          ++frames;
        });
    }
    if (!failure.empty()) std::printf("playthrough failed %s\n", failure.c_str());
    std::printf("playthrough heap=%zu resident=%.1f frames=%zu\n", peak, bench::statusMb(getpid(), "VmHWM"),
                frames);
    std::fflush(stdout);
  }
}

const bool childRegistered = [] {
  if (std::getenv(kChildEnv)) benchmark::RegisterBenchmark(kChildName, PlayThroughChild)->Iterations(1);
  return true;
}();

// In the benchmark itself: the child's figures as counters.
void playThrough(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(std::string(kChildEnv) + "=" + script);
    bench::Child child = bench::spawnReading(
        {"/proc/self/exe", std::string("--benchmark_filter=^") + kChildName + "/"}, env, true);
    std::string out;
    char buf[4096];
    for (ssize_t n; child.out >= 0 && (n = read(child.out, buf, sizeof buf)) > 0;)
      out.append(buf, static_cast<std::size_t>(n));
    if (child.out >= 0) close(child.out);
    if (child.pid > 0) waitpid(child.pid, nullptr, 0);
    std::size_t heap = 0, frames = 0;
    double resident = 0;
    auto at = out.find("playthrough heap=");
    if (out.find("playthrough failed") != std::string::npos || at == std::string::npos ||
        std::sscanf(out.c_str() + at, "playthrough heap=%zu resident=%lf frames=%zu", &heap, &resident,
                    &frames) != 3) {
      state.SkipWithError(("the play-through did not finish: " + out.substr(0, 300)).c_str());
      return;
    }
    state.counters["peak_heap_MB"] = double(heap) / (1 << 20);
    state.counters["peak_resident_MB"] = resident;
    state.counters["frames"] = double(frames);
  }
}

void PlayThroughMemory(benchmark::State& state) { playThrough(state, "level01.drive"); }
BENCHMARK(PlayThroughMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
