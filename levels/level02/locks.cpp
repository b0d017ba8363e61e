// Level 2's dial locks: plain ones, the cover-and-dials box, the laptop and
// the button panel that first takes four buttons.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

using namespace engine;

namespace {

using P = platform::Picture;

// Lines under a lock saying what each stretch of its frames is.
void say(platform::Library& lib, PropArt& a, const std::string& symbol, const std::vector<Span>& parts,
         double below) {
  // Passes 260 and INT_MAX for all locks of this file; a caller chooses just the spans and how far
  // below the lock the line stands.
  tellSteps(lib, a, symbol, parts, 260, below, INT_MAX);
}

// Six of the level's locks differ only in data, so each is one row: the code, the flags that gate
// it, the flag it stores when solved and the item it gives. The reward's flag has to be the one in
// that item's row of items.cpp.
void addPlainLocks(platform::Library& lib) {
  // Where a row names usesItem, tables() lists the same item with the same solved flag in
  // addUsedUp: the wall safe has kSafeCluePaper and "puzzlesolved4" in both. Change the two
  // together, or the paper's leaving no longer follows the lock it was for. The gates are flags
  // set elsewhere: "syringe_hitted", for example, comes from the drop rule for the syringe.
  addCaptionedLocks(lib, {
                             {.symbol = "_sadm__copy_257",
                              .caption = "Five-dial box - tap the dials",
                              .picture = P::Safe,
                              .targets = kFiveDialCode,
                              .gates = {"syringe_hitted"},
                              .solved = "puzzlesolved1",
                              .release = 7,
                              .reward = {kCoin2, "coin_taken2"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "draedhcopy_11",
                              .caption = "Four-dial box - tap the dials",
                              .picture = P::Box,
                              .targets = kFourDialCode,
                              .gates = {"lighter_hitted"},
                              .solved = "puzzlesolved2",
                              .usesItem = kSIMCard,
                              .release = 7,
                              .reward = {kCoin3, "coin_taken3"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "drawercopy2_151",
                              .caption = "Three-dial lock - tap the dials",
                              .picture = P::Padlock,
                              .targets = kThreeDialCode,
                              .gates = {"clue1", "clue2", "clue3"},
                              .solved = "puzzlesolved3",
                              .release = 7,
                              .reward = {kButton2, "button_taken2"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "scm_24",
                              .caption = "Wall safe - tap the dials",
                              .picture = P::Safe,
                              .targets = kWallSafeCode,
                              .gates = {"clue_seen4"},
                              .solved = "puzzlesolved4",
                              .usesItem = kSafeCluePaper,
                              .release = 8,
                              .reward = {kButton3, "button_taken3"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "drawercopy_216",
                              .caption = "Three-dial drawer - tap the dials",
                              .picture = P::Drawer,
                              .targets = kDrawerCode,
                              .gates = {"cloth_hitted"},
                              .solved = "puzzlesolved5",
                              .usesItem = kCup,
                              .release = 7,
                              .reward = {kButton4, "button_taken4"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol3copy2_240",
                              .caption = "Four-dial chest - tap the dials",
                              .picture = P::Chest,
                              .targets = kChestCode,
                              .gates = {"clue_seen9"},
                              .solved = "puzzlesolved9",
                              .release = 8,
                              .reward = {kMan, "box_taken"},
                              .dialW = 50,
                              .h = 220},
                         });
}

// Two locks that need an opening move before their dials can be used: a box under a sliding cover
// and a laptop with a lid. Each has its own flag for that move, "open6" and "open7", apart from
// the flag for the solved code.
void addCoveredLocks(platform::Library& lib) {
  // The box's cover slides open on a tap and shows the code on its inside.
  PropArt box = engine::lockArt("Covered box", 4, P::Hatch, 50, 260);
  // The card spans frames 7 to 15, from the moment the cover is off until the box rests open. Its
  // text is made from kCoverCode, the same constant the lock checks, so clue and lock change
  // together.
  box.extra.push_back(
      codeCard(lib, "Code_cover", "Inside the cover", {codeText(kCoverCode)}, 7, 15, {0, -70}, 200, 60));
  // The spans meet without a gap and follow the frame numbers given to addDialLock below: the
  // cover moves until 6, the dials are on 7, and the opening runs from 8 to the rest at 15. If one
  // of those numbers moves, the matching span has to move with it.
  say(lib, box, "tjdry_280",
      {{1, 1, "A cover hides something. Tap it."},
       {2, 6, "Sliding the cover..."},
       {7, 7, "Tap the dials."},
       {8, 15, "Open."}},
      150);
  // The cover's release at 6 comes just before dialFrame 7, and the lock's release at 14 just
  // before its rest at 15. There is no gate, since the code is shown inside the box itself. The
  // prize is the paper that the laptop below names as its usesItem.
  addDialLock(lib, "tjdry_280",
              {.targets = kCoverCode,
               .solved = "puzzlesolved6",
               .release = 14,
               .rest = 15,
               .item = kLaptopCluePaper,
               .itemFlag = "password_taken",
               .dialFrame = 7,
               .cover = {.flag = "open6", .release = 6}},
              box);
  // Gives no item: what it yields is "puzzlesolved7", the gate of the button panel. Its own gate
  // "clue_seen7" has to be set first, and kLaptopCluePaper is used up by the same solved flag in
  // tables().
  addLaptopLock(lib, {.symbol = "lap_top_361",
                      .password = kLaptopPassword,
                      .gates = {"clue_seen7"},
                      .usesItem = kLaptopCluePaper,
                      .solved = "puzzlesolved7",
                      .lid = "open7",
                      .release = 9,
                      .rest = 10});
}

// Frame 1 is for filling the holes and frame 2 for entering the code. The panel's art is completed
// first, with slots, hit area and lines, because addDialLock receives it as its last argument.
void addButtonPanel(platform::Library& lib) {
  // The prefix 'b' and the slot order give the names "b1" to "b4" that the button rule in rules()
  // fills. The slots are tied to "button_hitted", the same family of flags that the rule stores.
  PropArt panel = engine::lockArt("Button panel", 4, P::Keypad, 50, 280);
  // Frame 1 takes the four buttons, each into its own hole, two either side of the keypad.
  addPanelSlots(lib, panel, tables().items,
                {{.symbol = "lkl_329", .release = 10, .rest = 11, .item = kButton1, .at = {-205, 20}},
                 {.symbol = "erer_328", .release = 10, .rest = 11, .item = kButton2, .at = {-135, 20}},
                 {.symbol = "ttyt_327", .release = 9, .rest = 10, .item = kButton3, .at = {135, 20}},
                 {.symbol = "jkmjk_326", .release = 8, .rest = 9, .item = kButton4, .at = {205, 20}}},
                "button_hitted", 'b', 1, 1);
  // An empty label draws no text but still has a size, which gives a 360 by 200 area to drop on.
  lib.add("dds_314.bhit", platform::shapeSymbol(platform::label(360, 200, "")));
  // The instance name "bhit" is the target named in the button rule. It stands on frame 1 only, so
  // it is gone once the panel has moved on to its dials.
  panel.extra.push_back(platform::place("dds_314.bhit", "bhit", 0, 10, 1, 1, 1));
  // Frame 2 is the dialFrame below, and 3 to 9 covers the opening up to the rest frame 9.
  say(lib, panel, "dds_314",
      {{1, 1, "Four holes for buttons."}, {2, 2, "Press the buttons to set the numbers."}, {3, 9, "Open."}},
      162);
  // The four buttons take the place of a cover here: "allbuttons_hitted", stored by the drop rule,
  // stands where "open6" stood for the covered box, and tap is false because a drop and not a tap
  // brings the dials. The gate "puzzlesolved7" ties the panel to the laptop being unlocked first.
  addDialLock(lib, "dds_314",
              {.targets = kButtonPanelCode,
               .gates = {"puzzlesolved7"},
               .usesItem = kLaptop,
               .solved = "puzzlesolved8",
               .release = 8,
               .rest = 9,
               .item = kCoffin,
               .itemFlag = "coffin_taken",
               .display = 'L',
               .dialFrame = 2,
               .cover = {.flag = "allbuttons_hitted", .tap = false}},
              panel);
}

}  // namespace

// Between them the three helpers store "puzzlesolved1" to "puzzlesolved9": the plain locks 1 to 5
// and 9, the covered ones 6 and 7, the panel 8. Number 10 belongs to the path puzzle.
void addLocks(platform::Library& lib) {
  addPlainLocks(lib);
  addCoveredLocks(lib);
  addButtonPanel(lib);
}

}  // namespace level02
