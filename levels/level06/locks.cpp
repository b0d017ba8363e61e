// Level 6's puzzles: seven dial locks, the laptop, the swap panel (two
// symbols, then sixteen tiles) and the final panel (four dials, then three
// buttons that wait for the wheels).
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level06/level06.h"
#include "platform/symbols.h"

namespace level06 {

using namespace engine;

namespace {

using P = platform::Picture;

void addDialLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    P picture;
    std::vector<int> targets;
    const char* gate;
    int usesItem;
    const char* solved;
    int release, rest, item;
    const char* itemFlag;
  };
  const Row rows[] = {
      {"harh_57",
       "Four-dial safe",
       P::Safe,
       {10, 4, 4, 6},
       "clue1",
       8,
       "puzzlesolved1",
       9,
       10,
       9,
       "button_taken1"},
      {"Symbol1copy20_42",
       "Four-dial box",
       P::Box,
       {4, 3, 5, 2},
       "open4",
       10,
       "puzzlesolved2",
       11,
       12,
       11,
       "button_taken3"},
      {"ssrtcopy_27",
       "Two-dial drawer",
       P::Drawer,
       {3, 6},
       "clue3",
       11,
       "puzzlesolved3",
       11,
       12,
       12,
       "button_taken4"},
      {"TJSRT_243",
       "Five-dial chest",
       P::Chest,
       {2, 4, 6, 5, 7},
       "open5",
       16,
       "puzzlesolved4",
       8,
       9,
       17,
       "password_taken"},
      {"Symbol32_253",
       "Four-dial box",
       P::Box,
       {10, 7, 1, 1},
       "open6",
       17,
       "puzzlesolved5",
       10,
       11,
       18,
       "laptop_taken"},
      {"TJSRTcopy_235",
       "Four-dial safe",
       P::Safe,
       {4, 2, 1, 3},
       "Clue9_Saw",
       20,
       "puzzlesolved6",
       10,
       11,
       21,
       "cutter_taken"},
      {"Symbol52_279",
       "Four-dial chest",
       P::Chest,
       {2, 6, 4, 7},
       "open7",
       24,
       "puzzlesolved7",
       11,
       12,
       25,
       "cutter_taken4"},
  };
  for (auto& r : rows)
    addDialLock(lib, r.symbol,
                {.targets = r.targets,
                 .gate = r.gate,
                 .usesItem = r.usesItem,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = r.rest,
                 .item = r.item,
                 .itemFlag = r.itemFlag},
                engine::lockArt(std::string(r.caption) + " - tap the dials",
                                static_cast<int>(r.targets.size()), r.picture, 50, 220));
}

void addLaptop(platform::Library& lib) {
  PropArt laptop = engine::lockArt("Laptop", 4, P::Laptop, 50, 240);
  tellSteps(
      lib, laptop, "LAPTOP_282",
      {{1, 1, "The lid is shut. Tap to open it."}, {2, 2, "A password: tap the keys."}, {3, 3, "Unlocked."}},
      260, 140, INT_MAX);
  addDialLock(lib, "LAPTOP_282",
              {.letter = 'L',
               .targets = {9, 6, 7, 9},
               .gate = "Clue11_Saw",
               .usesItem = 25,
               .solved = "puzzlesolved8",
               .release = 3,
               .rest = 3,
               .dialFrame = 2,
               .cover = {.flag = "open33"}},
              laptop);
}

void addFinalPanel(platform::Library& lib) {
  PropArt panel = engine::lockArt("", 4, P::Safe, 50, 330);
  panel.look.h = 330;
  tellSteps(lib, panel, "Symbol4_287",
            {{1, 1, "Four dials."},
             {2, 20, "The dials sink in..."},
             {21, 21, "Three buttons; they wait for the wheels."}},
            260, 165, INT_MAX);
  // Four dials on frames 1..20, then three buttons that wait for the wheels.
  DialLockRow dials{
      .targets = {6, 3, 8, 9}, .gate = "key_hitted3", .solved = "puzzlesolved9", .release = 20, .rest = 21};
  PressRow buttons{.frame = 21, .needs = {"allitems_hitted"}, .solved = "puzzlesolved10", .scene = "zoom44"};
  addStages(lib, "Symbol4_287", {.stages = {{1, 20, dials}, {21, 21, buttons}}, .done = "puzzlesolved10"},
            panel);
}

void addSwapPanel(platform::Library& lib) {
  // Frame 1 takes two symbols, each into its own slot; frame 2 is the tile board.
  PropArt a;
  a.look = panelPicture(400, 300, "", P::Board);
  a.rewardAt = {0, 0};
  addSlot(lib, "efdefd_272", "coin_hitted1", 9, 10, tables().items[18]);
  addSlot(lib, "ujjgh_253", "coin_hitted2", 10, 11, tables().items[14]);
  a.extra.push_back(platform::place("efdefd_272", "b1", -70, 10, 1, 1, 3));
  a.extra.push_back(platform::place("ujjgh_253", "b2", 70, 10, 1, 1, 3));
  lib.add("Symbol5copy_267.bhit", platform::shapeSymbol(platform::label(380, 260, "")));
  a.extra.push_back(platform::place("Symbol5copy_267.bhit", "bhit", 0, 0, 1, 1, 1));
  tellSteps(lib, a, "Symbol5copy_267",
            {{1, 1, "Two slots for symbols."},
             {2, 2, "Tap two tiles to swap them."},
             {3, 11, "Click... click..."},
             {12, 12, "Open."}},
            260, 172, INT_MAX);
  addTileSwap(lib, "Symbol5copy_267",
              {.letter = 'b',
               .start = {1, 4, 3, 1, 2, 2, 3, 4, 2, 3, 1, 3, 1, 4, 4, 2},
               .goal = {4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2},
               .faces = tileFaces(),
               .gates = {"Clue12_Saw"},
               .mark = TileMark::Fade,
               .onPress = true,
               .pauseMs = 50,
               .lockGame = true,
               .sameTwiceSwaps = true,
               .click = false,
               .entry = "allcoins_hitted",
               .tileFrame = 2,
               .openDelayMs = 0,
               .solved = "coin_hitted3",
               .release = 11,
               .rest = 12,
               .item = 19,
               .itemFlag = "coffin_taken",
               .tileSize = 60},
              a);
}

}  // namespace

std::vector<platform::Picture> tileFaces() { return {P::Star, P::Heart, P::Leaf, P::Gem}; }

void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addLaptop(lib);
  addFinalPanel(lib);
  addSwapPanel(lib);
}

}  // namespace level06
