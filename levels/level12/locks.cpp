// Level 12's six dial locks. Each says on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using namespace engine;

namespace {

using P = platform::Picture;

struct LockRow {
  const char* symbol;
  const char* caption;
  P picture;
  std::vector<int> targets;
  std::vector<std::string> gates;
  int usesItem;
  const char* solved;
  int release, rest;
  Reward reward;
  char display = 0;  // buttons `N`k step the digits of this letter
};

}  // namespace

void addLocks(platform::Library& lib) {
  const LockRow rows[] = {
      {"aerr_111",
       "Four-dial box: the code shows on the solved wheels",
       P::Box,
       {1, 5, 3, 7},
       {"puzzlesolved1"},
       0,
       "puzzlesolved2",
       10,
       11,
       {1, "star_taken1"}},
      {"aerrcopy_246",
       "Four-dial chest: the code is on room 3's mirror",
       P::Chest,
       {4, 1, 3, 2},
       {"clue_seen3"},
       0,
       "puzzlesolved3",
       10,
       11,
       {2, "star_taken2"}},
      {"aerrcopy2_116",
       "Eight-dial safe: opens once the cabinet is open",
       P::Safe,
       {7, 6, 5, 8, 1, 7, 3, 5},
       {"open1"},
       20,
       "puzzlesolved4",
       10,
       11,
       {3, "star_taken3"}},
      {"RED_260",
       "Red lock: the code shows on the clean shoe",
       P::Padlock,
       {3, 2, 4, 1},
       {"cloth_hitted1"},
       6,
       "puzzlesolved5",
       3,
       4,
       {8, "star_taken4"}},
      {"ahaejate_370",
       "Button lock: a digit in each opened drawer, cupboard, wardrobe and desk",
       P::Keypad,
       {5, 9, 4, 7},
       {"open3", "open4", "open5", "open6"},
       0,
       "puzzlesolved6",
       12,
       13,
       {10, "knife_taken"},
       'n'},
      {"rsrs_398",
       "Three-dial lock: the code is on the light's clue paper",
       P::Safe,
       {2, 1, 3},
       {"clue_seen7"},
       15,
       "puzzlesolved7",
       14,
       15,
       {19, "key_taken"}},
  };
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    double w = n > 5 ? 54 : 60;
    PropArt art = lockArt(r.caption, n, r.picture, w, r.display ? 260 : 230);
    addDialLock(lib, r.symbol,
                {.targets = r.targets,
                 .gates = r.gates,
                 .usesItem = r.usesItem,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = r.rest,
                 .item = r.reward.item,
                 .itemFlag = r.reward.flag,
                 .dialW = w,
                 .display = r.display},
                art);
  }
}

}  // namespace level12
