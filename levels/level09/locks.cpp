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

// Each lock's name on its front is the name its clue carries.
void addDialLocks(platform::Library& lib) {
  // The symbol strings must match the childAt names in the scene table, since the zoom views place
  // each lock by that string. The clue gates are the flags carried by the scenes that show the
  // codes, while the trunk's "open2" belongs to the last stage of the four-latch case. The safe
  // lists four gates because its code is split over four cards, one dial on each.
  const std::vector<CaptionedLock> rows = {
      {.symbol = "arcopy_32",
       .caption = "Drawer - tap the dials",
       .picture = P::Drawer,
       .targets = kDrawerCode,
       .gates = {"clue_seen2"},
       .solved = "puzzlesolved2",
       .release = 10,
       .reward = {kBone2, "bone_taken2"},
       .dialW = 50,
       .h = 220},
      {.symbol = "tsrsryk_290",
       .caption = "Box - tap the dials",
       .picture = P::Box,
       .targets = kBoxCode,
       .gates = {"clue_seen3"},
       .solved = "puzzlesolved3",
       .release = 12,
       .reward = {kBone3, "bone_taken3"},
       .dialW = 50,
       .h = 220},
      {.symbol = "Symbol70_276",
       .caption = "Safe - tap the dials",
       .picture = P::Safe,
       .targets = kSafeCode,
       .gates = {"clue1", "clue2", "clue3", "clue4"},
       .solved = "puzzlesolved4",
       .release = 13,
       .reward = {kButton3, "button_taken3"},
       .dialW = 50,
       .h = 220},
      {.symbol = "jsdtk_398",
       .caption = "Desk - tap the dials",
       .picture = P::Desk,
       .targets = kDeskCode,
       .gates = {"clue_seen5"},
       .solved = "puzzlesolved5",
       .usesItem = kCluePaper1,
       .release = 12,
       .reward = {kDiamond1, "diamond_taken1"},
       .dialW = 50,
       .h = 220},
      {.symbol = "jsdtkcopy_417",
       .caption = "Trunk - tap the dials",
       .picture = P::Chest,
       .targets = kTrunkCode,
       .gates = {"open2"},
       .solved = "puzzlesolved6",
       .usesItem = kBook1,
       .release = 12,
       .reward = {kDiamond2, "diamond_taken2"},
       .dialW = 50,
       .h = 220},
  };
  addCaptionedLocks(lib, rows);
}

void addOrder(platform::Library& lib) {
  PropArt a = lockArt("Three buttons - press them in order", 3, P::None);
  std::string order;
  // Joins the order with no separator: an order of 2, 1, 3 would give "S2S1S3". The clue card is
  // built from the same kButtonOrder, so a changed order reaches the puzzle and its clue together.
  for (int b : kButtonOrder) order += "S" + std::to_string(b);
  // The gate is the flag on the wall scratches view, which shows the order. The bone won here is
  // one of the four the bone rack waits for.
  addOrderPuzzle(lib, "ar_240",
                 {.buttons = 3,
                  .correctstring = order,
                  .gate = "clue_seen1",
                  .solved = "puzzlesolved1",
                  .release = 9,
                  .item = kBone1,
                  .itemFlag = "bone_taken1"},
                 a);
}

}  // namespace

void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addOrder(lib);
}

}  // namespace level09
