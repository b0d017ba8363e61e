// Level 20's dial locks, the button panel with dials and the tile swap. Each
// lock tells on its front where its code is.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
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
    {.symbol = "sthsryjyj_32",
     .caption = "Four-dial lock: its code is on the note",
     .picture = P::Padlock,
     .targets = kNoteCode,
     .gates = {"clue_seen1"},
     .solved = "puzzlesolved1",
     .release = 12,
     .reward = {kKey1, "key_taken1"},
     .dialFrames = 10},
    {.symbol = "rhatj_238",
     .caption = "Apple lock: cut the apple to see its code",
     .picture = P::Padlock,
     .targets = kAppleCode,
     .gates = {"knife_hitted"},
     .solved = "puzzlesolved3",
     .release = 10,
     .reward = {kScrewDriver1, "sdriver_taken"},
     .dialFrames = 10},
    {.symbol = "rhatjcopy_256",
     .caption = "Four-dial chest: its code is on the poster",
     .picture = P::Chest,
     .targets = kPosterCode,
     .gates = {"clue_seen4"},
     .solved = "puzzlesolved4",
     .release = 11,
     .reward = {kScrewDriver2, "sdriver_taken2"},
     .dialFrames = 10},
    {.symbol = "Symbol70_196",
     .caption = "Four-dial safe: the full weight holder shows its code",
     .picture = P::Safe,
     .targets = kWeightCode,
     .gates = {"allweight_hitted"},
     .solved = "puzzlesolved2",
     .release = 11,
     .reward = {kKey3, "key_taken3"},
     .dialFrames = 10},
    {.symbol = "Symbol69copy3_302",
     .caption = "Eight dials: sun, moon, star and tree, two dials each",
     .picture = P::Safe,
     .targets = kSymbolCode,
     .gates = {"clue_seen6", "clue1", "clue2", "clue3", "clue4"},
     .solved = "puzzlesolved6",
     .release = 10,
     .reward = {kKey6, "key_taken6"},
     .dialFrames = 10},
    {.symbol = "Symbol4copy12_867",
     .caption = "Three-dial lock: the tile panel shows its code",
     .picture = P::Padlock,
     .targets = kTileCode,
     .gates = {"puzzlesolved7"},
     .solved = "puzzlesolved8",
     .release = 9,
     .reward = {kKey7, "key_taken7"},
     .dialFrames = 10},
    {.symbol = "Symbol11copy3_904",
     .caption = "Four-dial box: its code is under the cover",
     .picture = P::Box,
     .targets = kCoverCode,
     .gates = {"open17"},
     .solved = "puzzlesolved9",
     .release = 9,
     .reward = {kBulb4, "bulb_taken4"},
     .dialFrames = 10},
    {.symbol = "Symbol1copy10_921",
     .caption = "Four-dial drawer: its code is on the note",
     .picture = P::Drawer,
     .targets = kPencilCode,
     .gates = {"clue_seen11"},
     .solved = "puzzlesolved11",
     .release = 10,
     .reward = {kPencil4, "pencil_taken4"},
     .dialFrames = 10},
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
  DialLockRow bulb =
      doorLock(kBulbCode, {"bclue1", "bclue2", "bclue3", "bclue4"}, "puzzlesolved10", "main7", "anim_over2");
  DialLockRow second =
      doorLock(kDrawingCode, {"pencil_hitted1", "pencil_hitted2", "pencil_hitted3", "pencil_hitted4"},
               "puzzlesolved12", "main8", "");
  DialLockRow pencil = second;
  pencil.jumpUntil = "anim_over3";
  pencil.usesItem = kPencil1;
  pencil.usesItems = {kPencil2, kPencil3, kPencil4};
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
  PropArt art = lockArt("Four red buttons, then the dials", 4, P::None, 50, 300);
  for (int k = 0; k < 4; ++k) {
    addSlot(lib, sockets[k], "dbut_hitted" + std::to_string(k + 1), frames[k].first, frames[k].second,
            engine::itemOf(tables().items, kButton4 + k));
    double x = -87 + 58.0 * k;
    // The sockets stand on every frame, so that one still playing runs to its release.
    art.extra.push_back(platform::place(sockets[k], "v" + std::to_string(k + 1), x, -50, 1, INT_MAX, 2));
    // Over each socket its dial's digit of the code.
    std::string digit = std::to_string(kPanelCode[static_cast<std::size_t>(k)]);
    lib.add("Symbol49copy_275.digit" + digit, platform::shapeSymbol(platform::label(40, 30, digit, 24)));
    art.extra.push_back(
        platform::place("Symbol49copy_275.digit" + digit, "digit" + digit, x, -103, 2, INT_MAX, 3));
  }
  lib.add("Symbol49copy_275.vhit", platform::shapeSymbol(platform::hotspot(260, 80, "Button sockets")));
  art.extra.push_back(platform::place("Symbol49copy_275.vhit", "vhit", 0, -50, 1, 1, 1));
  addDialLock(lib, "Symbol49copy_275",
              {.targets = kPanelCode,
               .dialFrames = 10,
               .solved = "puzzlesolved5",
               .release = 10,
               .rest = 11,
               .item = kKey5,
               .itemFlag = "key_taken5",
               .dialFrame = 2,
               .cover = {.flag = "alldbut_hitted", .tap = false}},
              art);
}

void addTiles(platform::Library& lib) {
  std::vector<P> faces;
  for (auto& f : kTileFaces) faces.push_back(f.picture);
  addTileSwap(lib, "Symbol35copy3_858",
              {.start = {5, 4, 3, 2, 1},
               .goal = {1, 2, 3, 4, 5},
               .faces = faces,
               .gates = {"magnifier_hitted"},
               .armOnlyWithGates = true,
               .pauseMs = 0,
               .dropUnmarks = true,
               .holdMs = 200,
               .testAfterHold = true,
               .usesItem = kMagnifier,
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
