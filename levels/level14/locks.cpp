// Level 14's five dial locks and two order puzzles. Each tells on its front
// where its code is.
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "levels/level14/level14.h"

namespace level14 {

using namespace engine;

namespace {

using P = platform::Picture;

struct LockRow {
  const char* symbol;
  const char* caption;
  P picture;
  std::vector<int> targets;
  int dialFrames;
  const char* gate;
  const char* solved;
  int usesItem;
  int release;
  int item;
  const char* itemFlag;
};

const LockRow kLocks[] = {
    {"rstej_38",
     "Four-dial box: its code hangs in room 2",
     P::Box,
     {2, 4, 3, 1},
     0,
     "clue_seen2",
     "puzzlesolved2",
     0,
     9,
     8,
     "clue_taken1"},
    {"rstejcopy_42",
     "Four-dial safe: the blue panel, complete, shows its code",
     P::Safe,
     {6, 8, 10, 4},
     10,
     "allbutton_hitted",
     "puzzlesolved7",
     0,
     9,
     12,
     "abut_taken1"},
    {"dydy_186",
     "Eight-dial chest: its code is on a clue paper",
     P::Chest,
     {1, 3, 2, 4, 2, 1, 3, 4},
     0,
     "clue_seen3",
     "puzzlesolved3",
     8,
     14,
     9,
     "button_taken1"},
    {"dydycopy_227",
     "Three-dial drawer: the switch's other side shows its code",
     P::Drawer,
     {3, 4, 2},
     0,
     "clue_seen6",
     "puzzlesolved6",
     0,
     14,
     15,
     "syrup_taken1"},
    {"ae_234",
     "Three-dial cabinet: the full test tubes show its code",
     P::Cabinet,
     {4, 3, 2},
     0,
     "syrup_hitted3",
     "puzzlesolved5",
     14,
     14,
     20,
     "abut_taken4"},
};

struct OrderRow {
  const char* symbol;
  const char* caption;
  const char* order;
  const char* gate;
  const char* solved;
  int item;
  const char* itemFlag;
};

const OrderRow kOrders[] = {
    {"zrhstjs_213", "Nine buttons: the order is on a note in room 1", "S3S7S5S1S9", "clue_seen1",
     "puzzlesolved1", 7, "pic_taken"},
    {"tjsrt_196", "Nine buttons: the order is on a note in room 3", "S9S7S2S6S3", "clue_seen4",
     "puzzlesolved4", 13, "sdriver_taken"},
};

}  // namespace

void addLocks(platform::Library& lib) {
  for (auto& r : kLocks) {
    int n = static_cast<int>(r.targets.size());
    double w = n > 5 ? 54 : 60;
    addDialLock(lib, r.symbol,
                {.targets = r.targets,
                 .dialFrames = r.dialFrames,
                 .gate = r.gate,
                 .usesItem = r.usesItem,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = r.release + 1,
                 .item = r.item,
                 .itemFlag = r.itemFlag,
                 .dialW = w},
                lockArt(r.caption, n, r.picture, w, 230));
  }
  std::vector<std::string> marks;
  for (int k = 1; k <= 9; ++k) marks.push_back(std::to_string(k));
  for (auto& r : kOrders)
    addOrderPuzzle(lib, r.symbol,
                   {.buttons = 9,
                    .correctstring = r.order,
                    .gate = r.gate,
                    .solved = r.solved,
                    .release = 11,
                    .item = r.item,
                    .itemFlag = r.itemFlag,
                    .marks = marks,
                    .buttonSize = 64},
                   lockArt(r.caption, 9, P::None, 52, 230));
}

}  // namespace level14
