/*
 * Loads a level's script without its checks and replays it through the driver to a cut point, or
 * further until the level runs.
 */
#include "app/soak/walkthrough.h"

#include <fstream>
#include <sstream>

#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace soak {

bool levelRunning(const drive::Driver& driver, int level) {
  platform::Runtime* rt = driver.runtime();
  auto* app = rt ? dynamic_cast<platform::AppProbe*>(rt->stage().root()) : nullptr;
  return app && app->gameClip() && rt->loader().loaded() == level;
}

Walkthrough::Walkthrough(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  for (auto& step : drive::scriptSteps(text.str()))
    if (step.text.rfind("expect ", 0) != 0 && step.text.rfind("shot ", 0) != 0) steps_.push_back(step);
}

// Needs 0 <= round < rounds. With 100 steps, round 1 of 4 has from 25 and to 50, and gives a cut
// from 25 to 50, both included; the + 1 also keeps the modulus above zero when the share is empty.
std::size_t Walkthrough::cut(int round, int rounds, std::mt19937& rng) const {
  std::size_t n = steps_.size(), r = static_cast<std::size_t>(round), all = static_cast<std::size_t>(rounds);
  std::size_t from = n * r / all, to = n * (r + 1) / all;
  return from + rng() % (to - from + 1);
}

Walkthrough::Replay Walkthrough::replay(drive::Driver& driver, int level, std::size_t cut,
                                        const std::function<void()>& each) const {
  Replay r;
  // A failed step is noted and counted like the others. The script's end stops the replay even if
  // the level is not running.
  for (; r.steps < steps_.size() && (r.steps < cut || !levelRunning(driver, level)); ++r.steps) {
    if (std::string err = driver.runStep(steps_[r.steps], path_); !err.empty()) r.failures.push_back(err);
    if (each) each();
  }
  return r;
}

}  // namespace soak
