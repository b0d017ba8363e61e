// Level 20's dial locks, the button panel with dials and the tile swap. Each
// lock tells on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;

namespace {

using P = platform::Picture;

// The locks that open on their last frame and give an item. The apple lock
// leaves the Apple in the column until its screw driver is taken (the
// close-up removal rules): the Apple's close-up is the only way to it.
const std::vector<CaptionedLock> kLocks = {
    {"sthsryjyj_32",
     "Four-dial lock: its code is on the note",
     P::Padlock,
     {2, 5, 8, 10},
     {"clue_seen1"},
     "puzzlesolved1",
     0,
     12,
     {1, "key_taken1"},
     {},
     {},
     10},
    {"rhatj_238",
     "Apple lock: cut the apple to see its code",
     P::Padlock,
     {7, 4, 6, 9},
     {"knife_hitted"},
     "puzzlesolved3",
     0,
     10,
     {13, "sdriver_taken"},
     {},
     {},
     10},
    {"rhatjcopy_256",
     "Four-dial chest: its code is on the poster",
     P::Chest,
     {3, 2, 4, 1},
     {"clue_seen4"},
     "puzzlesolved4",
     0,
     11,
     {14, "sdriver_taken2"},
     {},
     {},
     10},
    {"Symbol70_196",
     "Four-dial safe: the full weight holder shows its code",
     P::Safe,
     {4, 5, 2, 3},
     {"allweight_hitted"},
     "puzzlesolved2",
     0,
     11,
     {10, "key_taken3"},
     {},
     {},
     10},
    {"Symbol69copy3_302",
     "Eight dials: sun, moon, star and tree, two dials each",
     P::Safe,
     {2, 6, 5, 9, 2, 1, 4, 3},
     {"clue_seen6", "clue1", "clue2", "clue3", "clue4"},
     "puzzlesolved6",
     0,
     10,
     {22, "key_taken6"},
     {},
     {},
     10},
    {"Symbol4copy12_867",
     "Three-dial lock: the tile panel shows its code",
     P::Padlock,
     {7, 5, 9},
     {"puzzlesolved7"},
     "puzzlesolved8",
     0,
     9,
     {24, "key_taken7"},
     {},
     {},
     10},
    {"Symbol11copy3_904",
     "Four-dial box: its code is under the cover",
     P::Box,
     {4, 6, 8, 10},
     {"open17"},
     "puzzlesolved9",
     0,
     9,
     {28, "bulb_taken4"},
     {},
     {},
     10},
    {"Symbol1copy10_921",
     "Four-dial drawer: its code is on the note",
     P::Drawer,
     {2, 5, 3, 4},
     {"clue_seen11"},
     "puzzlesolved11",
     0,
     10,
     {32, "pencil_taken4"},
     {},
     {},
     10},
};

// The door locks: solved, they send the game to the door they open, and
// again from their last frame until that door has opened. The second exit
// lock is placed nowhere: it takes no pencils and jumps once.
void addDoorLocks(platform::Library& lib) {
  auto doorLock = [](std::vector<int> targets, std::vector<std::string> gates, const char* solved,
                     const char* to, const char* until) {
    return DialLockRow{.targets = std::move(targets),
                       .dialFrames = 10,
                       .gates = std::move(gates),
                       .solved = solved,
                       .release = 4,
                       .rest = 4,
                       .dialW = 60,
                       .jumpTo = to,
                       .jumpUntil = until};
  };
  DialLockRow bulb = doorLock({5, 2, 3, 4}, {"bclue1", "bclue2", "bclue3", "bclue4"}, "puzzlesolved10",
                              "main7", "anim_over2");
  DialLockRow second =
      doorLock({2, 4, 6, 8}, {"pencil_hitted1", "pencil_hitted2", "pencil_hitted3", "pencil_hitted4"},
               "puzzlesolved12", "main8", "");
  DialLockRow pencil = second;
  pencil.jumpUntil = "anim_over3";
  pencil.usesItem = 29;
  pencil.usesItems = {30, 31, 32};
  const std::pair<const char*, const DialLockRow*> rows[] = {
      {"Symbol13copy3_874", &bulb}, {"Symbol13copy2_961", &pencil}, {"Symbol13copy6_945", &second}};
  for (auto& [symbol, row] : rows)
    addDialLock(lib, symbol, *row,
                lockArt(row == &bulb ? "Door lock: the lit bulbs show its code"
                                     : "Exit lock: the drawings show its code",
                        4, P::Padlock, 60, 230));
}

// The button panel: four red buttons into their sockets, then its dials.
void addPanel(platform::Library& lib) {
  const char* sockets[] = {"fgdfg_285", "_3erer_283", "dcfdg_290", "erfe4_292"};
  const std::pair<int, int> frames[] = {{10, 11}, {10, 11}, {9, 10}, {10, 11}};
  const char* digits[] = {"4", "3", "2", "1"};
  PropArt art = lockArt("Four red buttons, then the dials", 4, P::None, 50, 300);
  for (int k = 0; k < 4; ++k) {
    addSlot(lib, sockets[k], "dbut_hitted" + std::to_string(k + 1), frames[k].first, frames[k].second,
            tables().items[static_cast<std::size_t>(16 + k)]);
    double x = -87 + 58.0 * k;
    // The sockets stand on every frame, so that one still playing runs to its release.
    art.extra.push_back(platform::place(sockets[k], "v" + std::to_string(k + 1), x, -50, 1, INT_MAX, 2));
    std::string digit = std::string("Symbol49copy_275.digit") + digits[k];
    lib.add(digit, platform::shapeSymbol(platform::label(40, 30, digits[k], 24)));
    art.extra.push_back(platform::place(digit, std::string("digit") + digits[k], x, -103, 2, INT_MAX, 3));
  }
  lib.add("Symbol49copy_275.vhit", platform::shapeSymbol(platform::hotspot(260, 80, "Button sockets")));
  art.extra.push_back(platform::place("Symbol49copy_275.vhit", "vhit", 0, -50, 1, 1, 1));
  DialLockRow row{.targets = {4, 3, 2, 1}, .dialFrames = 10, .solved = "puzzlesolved5"};
  row.release = 10;
  row.rest = 11;
  row.item = 20;
  row.itemFlag = "key_taken5";
  row.dialFrame = 2;
  row.cover = {.flag = "alldbut_hitted", .tap = false};
  addDialLock(lib, "Symbol49copy_275", row, art);
}

void addTiles(platform::Library& lib) {
  addTileSwap(lib, "Symbol35copy3_858",
              {.start = {5, 4, 3, 2, 1},
               .goal = {1, 2, 3, 4, 5},
               .faces = {P::Star, P::Heart, P::Leaf, P::Fish, P::Bird},
               .gates = {"magnifier_hitted"},
               .armOnlyWithGates = true,
               .pauseMs = 0,
               .dropUnmarks = true,
               .holdMs = 200,
               .testAfterHold = true,
               .usesItem = 23,
               .sceneAtRest = "zoom37",
               .sceneUnless = "anim_over1",
               .solved = "puzzlesolved7",
               .rest = 2,
               .columns = 5,
               .tileSize = 70},
              lockArt("Tile puzzle: the glass case shows the order", 5, P::Tile, 70, 220));
}

}  // namespace

void addLocks(platform::Library& lib) {
  addCaptionedLocks(lib, kLocks);
  addDoorLocks(lib);
  addPanel(lib);
  addTiles(lib);
}

}  // namespace level20
