#pragma once
// A level's walkthrough script as the soak replays it, through the driver's
// own script runner: from a fresh start up to a cut point, so the random
// player takes over in a state deep in the level.
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/drive/driver.h"

namespace soak {

// The level is on the stage and its game clip runs.
bool levelRunning(const drive::Driver& driver, int level);

class Walkthrough {
 public:
  // The script's steps that act on the game; none when it cannot be read.
  // Expectations and screenshots only look: the walkthrough tests check them.
  explicit Walkthrough(std::string path);

  bool empty() const { return steps_.empty(); }
  std::size_t size() const { return steps_.size(); }

  // The cut point of round `round` of `rounds`: a random step within the
  // round's share of the script, so that the rounds spread over all of it.
  std::size_t cut(int round, int rounds, std::mt19937& rng) const;

  struct Replay {
    std::size_t steps = 0;              // replayed
    std::vector<std::string> failures;  // "script:line: why"; the replay went on
  };
  // Replays the steps before `cut`, and on from there while `level` is not
  // running (the player takes over in the level); `each` hears after every
  // step.
  Replay replay(drive::Driver& driver, int level, std::size_t cut,
                const std::function<void()>& each = {}) const;

  const std::vector<drive::Step>& steps() const { return steps_; }

 private:
  std::string path_;
  std::vector<drive::Step> steps_;
};

}  // namespace soak
