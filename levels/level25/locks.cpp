// Level 25's two wheel locks: wheels L1..L3 of nine numbers that step from
// 9 back to 1, silent taps, 400 ms from the answer to the opening. Each
// carries the mark of its clue.
#include "engine/props/kinds.h"
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

using namespace engine;

namespace {

// A padlock whose mark, the colour its clue names, stands in a line under it.
PropArt markedLock(platform::Library& lib, const std::string& symbol, const std::string& caption) {
  PropArt art = lockArt(caption, 3, platform::Picture::Padlock, 56, 230);
  tellSteps(lib, art, symbol, {{1, 16, caption}}, 240, 140, 16);
  return art;
}

}  // namespace

void addLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    std::vector<int> targets;
    const char* gate;
    const char* solved;
    int removes;  // taken out of the column whenever the open lock shows
    int reward;
  };
  const Row rows[] = {
      {"Lock_wheel1", "Wheel lock, GREEN mark", {6, 9, 3}, "Clue1_Saw", "clickNum1_Corrected", 0, 23},
      {"Lock_wheel2", "Wheel lock, BLUE mark", {2, 1, 3}, "Clue2_Saw", "clickNum2_Corrected", 28, 29},
  };
  for (auto& r : rows)
    addDialLock(lib, r.symbol,
                {.letter = 'L',
                 .targets = r.targets,
                 .dialFrames = 9,
                 .gates = {r.gate},
                 .solved = r.solved,
                 .release = 15,
                 .rest = 16,
                 .item = r.reward,
                 .itemFlag = tables().items[static_cast<std::size_t>(r.reward)].takenFlag,
                 .silent = true,
                 .wrap = true,
                 .removesAtRest = r.removes,
                 .rewardChild = "ob"},
                markedLock(lib, r.symbol, r.caption));
}

}  // namespace level25
