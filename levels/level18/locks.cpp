// Level 18's six dial locks and its switch panel. Each says on its front
// where its code is.
#include "engine/props/kinds.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using namespace engine;

namespace {

using P = platform::Picture;

struct LockRow {
  const char* symbol;
  const char* caption;
  P picture;
  std::vector<int> targets;
  std::vector<std::string> gates;
  std::vector<int> usesItems;
  const char* solved;
  int release;
  std::vector<Reward> rewards;
};

}  // namespace

void addLocks(platform::Library& lib) {
  const LockRow rows[] = {
      {"arae_270",
       "Three-dial safe: the cupboard, drawer and chest give a digit each",
       P::Safe,
       {4, 2, 3},
       {"open1", "open2", "open3"},
       {},
       "puzzlesolved1",
       20,
       {{1, "tshirt_taken1"}}},
      {"raeat_411",
       "Four-dial box: the four T-shirts tell its code",
       P::Box,
       {1, 2, 3, 4},
       {"clue_seen2"},
       {1, 2, 22, 25},
       "puzzlesolved2",
       29,
       {{5, "clue_taken1"}}},
      {"wehar_426",
       "Three-dial chest: a clue paper and the puzzle",
       P::Chest,
       {1, 3, 2},
       {"clue1", "clue2"},
       {23, 5},
       "puzzlesolved3",
       19,
       {{7, "clue_taken2"}, {8, "magnifier_taken"}}},
      {"rajekz_441",
       "Four-dial cabinet: look into the pot of room 2",
       P::Cabinet,
       {1, 3, 4, 2},
       {"magnifier_hitted"},
       {8},
       "puzzlesolved4",
       21,
       {{9, "picture_taken"}}},
      {"rahar_449",
       "Four-dial drawer: the painting in room 2",
       P::Drawer,
       {9, 4, 7, 6},
       {"clue_seen5"},
       {},
       "puzzlesolved5",
       19,
       {}},
      {"raehrae_279",
       "Four-dial safe: open the four-dial drawer first",
       P::Safe,
       {3, 5, 10, 8},
       {"puzzlesolved5"},
       {},
       "puzzlesolved6",
       19,
       {{14, "coin_taken1"}}},
  };
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    PropArt art = lockArt(r.caption, n, r.picture, 60, 230);
    if (r.solved == std::string("puzzlesolved5"))
      art.extra.push_back(codeCard(lib, "rahar_449.code", "Four-dial safe (room 3)", {"3 5 10 8"},
                                   r.release + 1, r.release + 1, {0, -20}, 220, 70));
    DialLockRow row{.targets = r.targets,
                    .gates = r.gates,
                    .usesItems = r.usesItems,
                    .solved = r.solved,
                    .release = r.release,
                    .rest = r.release + 1,
                    .dialW = 60};
    if (!r.rewards.empty()) {
      row.item = r.rewards.front().item;
      row.itemFlag = r.rewards.front().flag;
      row.moreItems.assign(r.rewards.begin() + 1, r.rewards.end());
    }
    addDialLock(lib, r.symbol, row, art);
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
