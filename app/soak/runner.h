#pragma once
// Soaks levels, each in a child process of its own, several at once: a crash
// or a sanitizer's abort in one level is reported for that level, with the
// events its child had played, and the others go on.
#include <functional>
#include <string>
#include <vector>

#include "app/soak/report.h"

namespace soak {

// The walkthrough scripts of the source tree this program was built from.
std::string defaultWalkthroughs();

struct Options {
  long events = 3000;  // per level
  unsigned seed = 1;
  std::vector<int> levels;  // empty: every built level
  std::string levelFolder;  // "": the one the shipped settings name
  // Where levelNN.drive is for each level; a level without one is played
  // at random from its start.
  std::string walkthroughs = defaultWalkthroughs();
  int rounds = 0;         // starts from the walkthrough per level; 0: as many as suit the events
  int jobs = 4;           // children at once
  std::string logFolder;  // children's output; "": a temporary folder
};

// The walkthrough script of `level` in `folder`: folder/levelNN.drive.
std::string walkthroughFile(const std::string& folder, int level);
// The level numbers whose module file is in the folder, in order.
std::vector<int> builtLevels(const std::string& folder, const std::string& extension);
// The level folder and module extension the shipped settings name, with an override.
std::pair<std::string, std::string> levelFiles(const std::string& folderOverride);

// Soaks the levels; `done` hears each report as its child ends. Reports come
// back in level order.
std::vector<LevelReport> soakAll(const Options& options,
                                 const std::function<void(const LevelReport&)>& done = {});

// For tests: what a child runs instead of the player, when set.
using ChildBody = std::function<void(int level, const std::function<void(const LevelReport&)>& progress)>;
void setChildBodyForTests(ChildBody body);

}  // namespace soak
