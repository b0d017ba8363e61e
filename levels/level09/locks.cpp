// Level 9's puzzles: five dial locks and the three-button order puzzle.
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "engine/symbols.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using namespace engine;

namespace {

using P = platform::Picture;

void addDialLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;  // the same name as on its clue
    P picture;
    std::vector<int> targets;
    std::vector<std::string> gates;
    int usesItem;
    const char* solved;
    int release, item;
    const char* itemFlag;
  };
  const Row rows[] = {
      {"arcopy_32",
       "Drawer",
       P::Drawer,
       {3, 2, 5, 4},
       {"clue_seen2"},
       0,
       "puzzlesolved2",
       10,
       2,
       "bone_taken2"},
      {"tsrsryk_290", "Box", P::Box, {3, 4, 1, 2}, {"clue_seen3"}, 0, "puzzlesolved3", 12, 3, "bone_taken3"},
      {"Symbol70_276",
       "Safe",
       P::Safe,
       {2, 3, 4, 1},
       {"clue1", "clue2", "clue3", "clue4"},
       0,
       "puzzlesolved4",
       13,
       15,
       "button_taken3"},
      {"jsdtk_398",
       "Desk",
       P::Desk,
       {4, 3, 1, 2},
       {"clue_seen5"},
       16,
       "puzzlesolved5",
       12,
       17,
       "diamond_taken1"},
      {"jsdtkcopy_417",
       "Trunk",
       P::Chest,
       {4, 5, 7, 9},
       {"open2"},
       18,
       "puzzlesolved6",
       12,
       19,
       "diamond_taken2"},
  };
  for (auto& r : rows)
    addDialLock(lib, r.symbol,
                {.targets = r.targets,
                 .gates = r.gates,
                 .usesItem = r.usesItem,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = r.release + 1,
                 .item = r.item,
                 .itemFlag = r.itemFlag},
                lockArt(std::string(r.caption) + " - tap the dials", 4, r.picture));
}

void addOrder(platform::Library& lib) {
  PropArt a = lockArt("Three buttons - press them in order", 3, P::None);
  addOrderPuzzle(lib, "ar_240",
                 {.buttons = 3,
                  .correctstring = "S1S2S2S3S1S3",
                  .gate = "clue_seen1",
                  .solved = "puzzlesolved1",
                  .release = 9,
                  .item = 1,
                  .itemFlag = "bone_taken1"},
                 a);
}

}  // namespace

void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addOrder(lib);
}

}  // namespace level09
