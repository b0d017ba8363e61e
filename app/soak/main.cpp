// roomescape-soak --events N --seed S [--level N] [--jobs J] [--level-folder DIR]
// [--walkthroughs DIR] [--rounds R]: a restless random player on every built level, taking
// over from cut points of the level's walkthrough; one line per level.
#include <iostream>
#include <limits>
#include <string>

#include "app/soak/runner.h"

namespace {

int usage() {
  std::cerr << "usage: roomescape-soak --events N --seed S [--level N] [--jobs J] [--level-folder DIR]"
               " [--walkthroughs DIR] [--rounds R]\n";
  return 2;
}

bool number(const char* text, long& out) {
  try {
    std::size_t used = 0;
    out = std::stol(text, &used);
    return used == std::string(text).size() && out >= 0;
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  soak::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    long n = 0;
    if (arg == "--level-folder") {
      options.levelFolder = value;
      continue;
    }
    if (arg == "--walkthroughs") {
      options.walkthroughs = value;
      continue;
    }
    if (!number(value, n)) return usage();
    if (arg == "--events")
      options.events = n;
    else if (arg == "--seed")
      options.seed = static_cast<unsigned>(n);
    else if (arg == "--level" && n >= 1 && n <= 30)
      options.levels.push_back(static_cast<int>(n));
    else if (arg == "--jobs" && n >= 1)
      options.jobs = static_cast<int>(n);
    else if (arg == "--rounds" && n >= 1 && n <= std::numeric_limits<int>::max())
      options.rounds = static_cast<int>(n);
    else
      return usage();
  }
  auto reports = soak::soakAll(options);
  if (reports.empty()) std::cout << "no level modules to soak\n";
  for (auto& r : reports) std::cout << soak::reportLine(r) << '\n';
  std::cout << soak::summaryLine(reports) << '\n';
  bool clean = !reports.empty();
  for (auto& r : reports) clean = clean && r.clean();
  return clean ? 0 : 1;
}
