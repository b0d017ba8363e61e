#pragma once
// What a soak tells about one level: how far the random player got and what
// went wrong, as one line of the report; and the line a soaking child sends
// its parent through the pipe.
#include <optional>
#include <string>
#include <vector>

namespace soak {

struct LevelReport {
  int level = 0;
  long events = 0;  // the random player's
  // Starts from a cut point of the level's walkthrough, and the script's
  // steps replayed for them; none when the level has no walkthrough.
  int starts = 0;
  long steps = 0;
  int scenesReached = 0, scenesTotal = 0;
  int flagsSet = 0, flagsTotal = 0;
  std::vector<std::string> problems;  // one phrase each; none: a clean run
  bool clean() const { return problems.empty(); }
};

// "level 19: 3000 events, scenes 12/35, flags 20/64, clean", and with starts
// on the walkthrough "level 19: 3000 events, 2 starts from the walkthrough
// (310 steps), scenes ..."
std::string reportLine(const LevelReport& r);
// The last line: "N passed, N failed", one per level.
std::string summaryLine(const std::vector<LevelReport>& reports);

// The progress line a child writes (without its newline), and its reading;
// nothing for a line that is not one.
std::string encode(const LevelReport& r);
std::optional<LevelReport> decode(const std::string& line);

}  // namespace soak
