// Level 6's puzzles: seven dial locks, the laptop, the swap panel (two
// symbols, then sixteen tiles) and the final panel (four dials, then three
// buttons that wait for the wheels).
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level06/level06.h"
#include "platform/symbols.h"

namespace level06 {

using namespace engine;

namespace {

using P = platform::Picture;

// One row per lock, and the rows depend on tables elsewhere. The number of targets must match the
// dials the caption promises: kDrawerCode has two, kChestCode five. Gates open4 to open7 are the
// flags of the covers in addOpenables(). Each reward pairs an item id with that item's taken flag,
// so kSymbol5, id 9, goes with button_taken1 from row 9 of kItems. The usesItem and solved pair is
// repeated in resumeRemovals in tables(): kCluePaper1 with puzzlesolved1, and so on. Change both
// together.
void addDialLocks(platform::Library& lib) {
  addCaptionedLocks(lib, {
                             {.symbol = "harh_57",
                              .caption = "Four-dial safe - tap the dials",
                              .picture = P::Safe,
                              .targets = kRoom1SafeCode,
                              .gates = {"clue1"},
                              .solved = "puzzlesolved1",
                              .usesItem = kCluePaper1,
                              .release = 9,
                              .reward = {kSymbol5, "button_taken1"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol1copy20_42",
                              .caption = "Four-dial box - tap the dials",
                              .picture = P::Box,
                              .targets = kRoom1BoxCode,
                              .gates = {"open4"},
                              .solved = "puzzlesolved2",
                              .usesItem = kCluePaper2,
                              .release = 11,
                              .reward = {kCluePaper3, "button_taken3"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "ssrtcopy_27",
                              .caption = "Two-dial drawer - tap the dials",
                              .picture = P::Drawer,
                              .targets = kDrawerCode,
                              .gates = {"clue3"},
                              .solved = "puzzlesolved3",
                              .usesItem = kCluePaper3,
                              .release = 11,
                              .reward = {kHandle1, "button_taken4"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "TJSRT_243",
                              .caption = "Five-dial chest - tap the dials",
                              .picture = P::Chest,
                              .targets = kChestCode,
                              .gates = {"open5"},
                              .solved = "puzzlesolved4",
                              .usesItem = kScroll,
                              .release = 8,
                              .reward = {kBook, "password_taken"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol32_253",
                              .caption = "Four-dial box - tap the dials",
                              .picture = P::Box,
                              .targets = kRoom2BoxCode,
                              .gates = {"open6"},
                              .solved = "puzzlesolved5",
                              .usesItem = kBook,
                              .release = 10,
                              .reward = {kSymbol7, "laptop_taken"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "TJSRTcopy_235",
                              .caption = "Four-dial safe - tap the dials",
                              .picture = P::Safe,
                              .targets = kRoom3SafeCode,
                              .gates = {"Clue9_Saw"},
                              .solved = "puzzlesolved6",
                              .usesItem = kCluePaper4,
                              .release = 10,
                              .reward = {kKnife, "cutter_taken"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol52_279",
                              .caption = "Four-dial chest - tap the dials",
                              .picture = P::Chest,
                              .targets = kRoom3ChestCode,
                              .gates = {"open7"},
                              .solved = "puzzlesolved7",
                              .usesItem = kCluePaper5,
                              .release = 11,
                              .reward = {kIDCard, "cutter_taken4"},
                              .dialW = 50,
                              .h = 220},
                         });
}

// The ID card this lock uses is the reward of the five-clue chest's neighbour in the table above,
// the room 3 chest behind puzzlesolved7, so that chest has to be solved first. The card is paired
// with puzzlesolved8 again in resumeRemovals. Release and rest are both frame 3 here, whereas the
// dial panels rest one frame after release.
void addLaptop(platform::Library& lib) {
  addLaptopLock(lib, {.symbol = "LAPTOP_282",
                      .password = kLaptopPassword,
                      .gates = {"Clue11_Saw"},
                      .usesItem = kIDCard,
                      .solved = "puzzlesolved8",
                      .lid = "open33",
                      .release = 3,
                      .rest = 3,
                      .letter = 'L'});
}

// Builds one clip with two puzzles in sequence. The captions and the stages divide the frames the
// same way: 1 to 20 for the dials, 21 for the buttons. Moving the boundary means changing the
// captions, the release and rest of the dials, the frame of the buttons and both stage ranges. The
// gate key_hitted3 is the flag of the blocked pipe in addTargets(), which shows this code once
// cleared.
void addFinalPanel(platform::Library& lib) {
  PropArt panel = engine::lockArt("", 4, P::Safe, 50, 330);
  panel.look.h = 330;
  tellSteps(lib, panel, "Symbol4_287",
            {{1, 1, "Four dials."},
             {2, 20, "The dials sink in..."},
             {21, 21, "Three buttons; they wait for the wheels."}},
            260, 165, INT_MAX);
  // Four dials on frames 1..20, then three buttons that wait for the wheels.
  DialLockRow dials{.targets = kFinalPanelCode,
                    .gate = "key_hitted3",
                    .solved = "puzzlesolved9",
                    .release = 20,
                    .rest = 21};
  // allitems_hitted is the flag that the wheel rule in rules() names for the full set, and zoom44
  // is the scene where the wheels are dropped. Solving the buttons gives puzzlesolved10, one of
  // the triggers of the wheel clip in addWheelPanel().
  PressRow buttons{.frame = 21, .needs = {"allitems_hitted"}, .solved = "puzzlesolved10", .scene = "zoom44"};
  // The dials come to rest on frame 21, which is where the button stage begins. Their own flag,
  // puzzlesolved9, is therefore only a halfway mark; the panel as a whole is done with
  // puzzlesolved10.
  addStages(lib, "Symbol4_287", {.stages = {{1, 20, dials}, {21, 21, buttons}}, .done = "puzzlesolved10"},
            panel);
}

// Works in two steps joined by a flag: the two symbols complete allcoins_hitted through their rule
// in rules(), whose AfterSet::GoTo2 leads to frame 2, and the tile board takes that same flag as
// its entry.
void addSwapPanel(platform::Library& lib) {
  // Frame 1 takes two symbols, each into its own slot; frame 2 is the tile board.
  PropArt a;
  a.look = panelPicture(400, 300, "", P::Board);
  a.rewardAt = {0, 0};
  // Slot order matters: kSymbol7 then kSymbol6 is also the order of the items and of the slots b1
  // and b2 in the matching rule. Swapping the rows here alone would pair a symbol with the other
  // one's slot.
  addPanelSlots(lib, a, tables().items,
                {{.symbol = "efdefd_272", .release = 9, .rest = 10, .item = kSymbol7, .at = {-70, 10}},
                 {.symbol = "ujjgh_253", .release = 10, .rest = 11, .item = kSymbol6, .at = {70, 10}}},
                "coin_hitted", 'b', 1, 1);
  // The instance name bhit is the one the two-symbol rule names as its hit area, so the two must
  // stay equal.
  lib.add("Symbol5copy_267.bhit", platform::shapeSymbol(platform::label(380, 260, "")));
  a.extra.push_back(platform::place("Symbol5copy_267.bhit", "bhit", 0, 0, 1, 1, 1));
  tellSteps(lib, a, "Symbol5copy_267",
            {{1, 1, "Two slots for symbols."},
             {2, 2, "Tap two tiles to swap them."},
             {3, 11, "Click... click..."},
             {12, 12, "Open."}},
            260, 172, INT_MAX);
  // Swapping only moves tiles, so start and goal must hold the same number of each face or the
  // board can't be solved; here each of the four faces occurs four times. The first row starts as
  // 1, 4, 3, 1 and must become 4, 4, 4, 4, so only its second tile is already right. The solved
  // flag coin_hitted3 is the third of the family whose first two belong to the symbol slots.
  addTileSwap(lib, "Symbol5copy_267",
              {.letter = 'b',
               .start = {1, 4, 3, 1, 2, 2, 3, 4, 2, 3, 1, 3, 1, 4, 4, 2},
               .goal = kTileGoal,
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
               .item = kHandle2,
               .itemFlag = "coffin_taken",
               .tileSize = 60},
              a);
}

}  // namespace

// The boards number faces from 1, so the order here decides the picture: face 1 is the star and
// face 4 the gem, which makes the goal's top row four gems.
std::vector<platform::Picture> tileFaces() { return {P::Star, P::Heart, P::Leaf, P::Gem}; }

void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addLaptop(lib);
  addFinalPanel(lib);
  addSwapPanel(lib);
}

}  // namespace level06
