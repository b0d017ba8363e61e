// Level 18's six dial locks and its switch panel. Each says on its front
// where its code is.
#include "engine/props/kinds.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using namespace engine;

namespace {

using P = platform::Picture;

// A dial lock: what its front says, what it is drawn as, and its row.
struct Lock {
  const char* symbol;
  const char* caption;
  P picture;
  DialLockRow row;
};

}  // namespace

void addLocks(platform::Library& lib) {
  const Lock locks[] = {
      {"arae_270",
       "Three-dial safe: the cupboard, drawer and chest give a digit each",
       P::Safe,
       {.targets = {4, 2, 3},
        .gates = {"open1", "open2", "open3"},
        .solved = "puzzlesolved1",
        .release = 20,
        .item = 1,
        .itemFlag = "tshirt_taken1"}},
      {"raeat_411",
       "Four-dial box: the four T-shirts tell its code",
       P::Box,
       {.targets = {1, 2, 3, 4},
        .gate = "clue_seen2",
        .usesItems = {1, 2, 22, 25},
        .solved = "puzzlesolved2",
        .release = 29,
        .item = 5,
        .itemFlag = "clue_taken1"}},
      {"wehar_426",
       "Three-dial chest: a clue paper and the puzzle",
       P::Chest,
       {.targets = {1, 3, 2},
        .gates = {"clue1", "clue2"},
        .usesItems = {23, 5},
        .solved = "puzzlesolved3",
        .release = 19,
        .item = 7,
        .itemFlag = "clue_taken2",
        .moreItems = {{8, "magnifier_taken"}}}},
      {"rajekz_441",
       "Four-dial cabinet: look into the pot of room 2",
       P::Cabinet,
       {.targets = {1, 3, 4, 2},
        .gate = "magnifier_hitted",
        .usesItems = {8},
        .solved = "puzzlesolved4",
        .release = 21,
        .item = 9,
        .itemFlag = "picture_taken"}},
      {"rahar_449",
       "Four-dial drawer: the painting in room 2",
       P::Drawer,
       {.targets = {9, 4, 7, 6}, .gate = "clue_seen5", .solved = "puzzlesolved5", .release = 19}},
      {"raehrae_279",
       "Four-dial safe: open the four-dial drawer first",
       P::Safe,
       {.targets = {3, 5, 10, 8},
        .gate = "puzzlesolved5",
        .solved = "puzzlesolved6",
        .release = 19,
        .item = 14,
        .itemFlag = "coin_taken1"}},
  };
  for (const Lock& l : locks) {
    DialLockRow row = l.row;
    row.rest = row.release + 1;
    row.dialW = 60;
    PropArt art = lockArt(l.caption, static_cast<int>(row.targets.size()), l.picture, 60, 230);
    // The opened drawer shows the safe's code.
    if (row.solved == "puzzlesolved5")
      art.extra.push_back(codeCard(lib, "rahar_449.code", "Four-dial safe (room 3)", {"3 5 10 8"}, row.rest,
                                   row.rest, {0, -20}, 220, 70));
    addDialLock(lib, l.symbol, row, art);
  }
  // The switch panel: a cover tapped open, then twelve switches, off or on.
  std::vector<int> pattern(12, 1);
  for (int k : switchesOn()) pattern[static_cast<std::size_t>(k - 1)] = 2;
  PropArt panel = lockArt("Switch panel: a clue paper shows the switches", 12, P::Cabinet, 44, 260);
  panel.rewardAt = {0, -70};
  // Each switch's number above it, as the clue paper counts them.
  for (int k = 1; k <= 12; ++k) {
    std::string sym = "dtydykdyk_36.number" + std::to_string(k);
    lib.add(sym, stillShape(platform::label(40, 22, std::to_string(k), 16)));
    panel.extra.push_back(
        platform::place(sym, "number" + std::to_string(k), -286 + 52.0 * (k - 1), -20, 15, 41, 4));
  }
  tellSteps(lib, panel, "dtydykdyk_36",
            {{1, 14, "A closed cover: tap it to open it."},
             {15, 15, "Tap a switch to turn it on; leaving sets them off again."},
             {16, 40, "Opening..."},
             {41, 41, "Open."}},
            460, 150, 41);
  addDialLock(lib, "dtydykdyk_36",
              {.targets = pattern,
               .dialFrames = 2,
               .faces = {"off", "on"},
               .gate = "clue_seen7",
               .usesItem = 19,
               .solved = "puzzlesolved7",
               .release = 40,
               .rest = 41,
               .item = 20,
               .itemFlag = "file_taken",
               .dialW = 44,
               .dialH = 50,
               .dialFrame = 15,
               .cover = {.flag = "open6", .tap = true, .release = 14}},
              panel);
}

}  // namespace level18
