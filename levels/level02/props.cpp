// Level 2's props: openable drawers, targets, the two staged close-ups, the
// coin box and its slots, the exit, and the clue cards they show.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

// Each row pairs a release frame with the rest frame right after it, such as 6 and 7 for the small
// drawer. The flags "open3" and "open4" belong to the staged close-ups, and "open6" and "open7" to
// the covered locks, so a new openable needs a number of its own and a longer "open" family in
// flags().
void addOpenables(platform::Library& lib) {
  addToldOpenables(lib, {
                            {.symbol = "draww_36",
                             .flag = "open1",
                             .release = 6,
                             .rest = 7,
                             .item = kCoin1,
                             .itemFlag = "coin_taken1",
                             .caption = "Small drawer",
                             .picture = P::Drawer},
                            {.symbol = "drawercopy8_149",
                             .flag = "open2",
                             .release = 7,
                             .rest = 8,
                             .item = kSIMCard,
                             .itemFlag = "sim_taken",
                             .caption = "Cabinet",
                             .picture = P::Cabinet},
                            {.symbol = "bm_41",
                             .flag = "open5",
                             .release = 7,
                             .rest = 8,
                             .item = kKey,
                             .itemFlag = "key_taken1",
                             .caption = "Chest",
                             .picture = P::Chest},
                        });
}

// Things that change when the right item is dropped on them. The flag each one names is stored by
// a rule in rules(), and the last string given to withHit is the hit area that rule aims at:
// "shit" for the hand, "khit" for the cage, "chit" for the cup.
void addTargets(platform::Library& lib) {
  // The middle span ends at 41, the target's release, and the last line stands on its rest frame
  // 42, so the text changes when the movement does.
  PropArt hand = withHit(told(lib, "dt_255", "Hand on the wall", P::Hand, 42,
                              {{1, 1, "A stiff hand. Something could make it move."},
                               {2, 41, "The fingers twitch..."},
                               {42, 42, "The fingers tap out an order."}}),
                         "shit");
  // Shown on frame 42 alone, once the fingers have moved. The text comes from kFiveDialCode, which
  // the five-dial box checks, so a new code needs no second edit here.
  hand.extra.push_back(
      codeCard(lib, "Code_hand", "Five-dial box", {codeText(kFiveDialCode)}, 42, 42, {0, 10}));
  addTarget(lib, "dt_255", {.flag = "syringe_hitted", .release = 41, .rest = 42}, hand);
  // The cage gives an item instead of showing a code: kSafeCluePaper, which the wall safe names as
  // its usesItem.
  addTarget(
      lib, "sdd_236",
      {.flag = "key_hitted1", .release = 22, .rest = 23, .item = kSafeCluePaper, .itemFlag = "paper_taken"},
      withHit(told(lib, "sdd_236", "Cage", P::Cage, 23,
                   {{1, 1, "Locked with a key."}, {2, 22, "Unlocking..."}, {23, 23, "Open."}}),
              "khit"));
  PropArt cup = withHit(told(lib, "ydmut_357", "Cup", P::Cup, 16,
                             {{1, 1, "Stains inside. Wipe them?"},
                              {2, 15, "Wiping..."},
                              {16, 16, "Numbers show under the stains."}}),
                        "chit");
  // Appears on the rest frame 16, after the wiping, and takes its digits from the constant that
  // the three-dial drawer checks.
  cup.extra.push_back(
      codeCard(lib, "Code_cup", "Three-dial drawer", {codeText(kDrawerCode)}, 16, 16, {0, 10}));
  addTarget(lib, "ydmut_357", {.flag = "cloth_hitted", .release = 15, .rest = 16}, cup);
}

// Close-ups that open in two steps: an item dropped on them, then a tap. Each step has its own
// flag, so the first can be done while the second still waits.
void addStagedTargets(platform::Library& lib) {
  // The five lines follow the steps below: 1 waits for the flame, 2 to 7 warms, 8 waits for the
  // tap, 9 to 58 turns the card and 59 shows its back.
  PropArt sim = withHit(told(lib, "RAEWhtcopy_345", "SIM Card", P::SimCard, 59,
                             {{1, 1, "Faint marks on the card. Warm it with a flame?"},
                              {2, 7, "Warming..."},
                              {8, 8, "Something shows through. Tap the card."},
                              {9, 58, "Turning it over..."},
                              {59, 59, "Numbers on the back."}}),
                        "lhit");
  sim.extra.push_back(codeCard(lib, "Code_sim", "Four-dial box", {codeText(kFourDialCode)}, 59, 59, {0, 10}));
  // The second lockOn is the frame after the first rest: the card waits on 8, and the tap starts
  // the stretch from 9 to 58. Moving one number means moving its neighbour and the spans above.
  addStaged(lib, "RAEWhtcopy_345",
            {.steps = {{.flag = "lighter_hitted", .lockOn = 2, .lockOff = 7, .rest = 8, .label = "a2"},
                       {.flag = "open3", .lockOn = 9, .lockOff = 58, .rest = 59, .tap = true}}},
            sim);
  // Same two steps as the card, but with a prize: the cutter. Its flag "cutter_taken" is also what
  // uses up the hand bag in tables(), so the bag stays until the cutter is out of it.
  addStaged(lib, "t_245",
            {.steps = {{.flag = "zip_hitted", .lockOn = 2, .lockOff = 6, .rest = 7, .label = "a2"},
                       {.flag = "open4", .lockOn = 8, .lockOff = 17, .rest = 18, .tap = true}},
             .item = kCutter,
             .itemFlag = "cutter_taken"},
            withHit(told(lib, "t_245", "Hand Bag", P::Handbag, 18,
                         {{1, 1, "Zipped shut; the zip is stuck."},
                          {2, 6, "Unzipping..."},
                          {7, 7, "Open a little. Tap the bag."},
                          {8, 17, "Searching..."},
                          {18, 18, "Something sharp inside."}}),
                    "zhit"));
}

// Two stages with different items: the cutter frees the box, then three coins open it. The slots
// exist on frame 149 only, which is the rest frame of the first stage, so they come into view when
// the wire is cut.
void addCoinBox(platform::Library& lib) {
  PropArt box = withHit(told(lib, "Symbol3copy3_248", "Coin box", P::Box, 174,
                             {{1, 1, "Tied shut with wire. Cut it?"},
                              {2, 148, "Cutting..."},
                              {149, 149, "Three slots for coins."},
                              {150, 173, "Whirr..."},
                              {174, 174, "Open."}},
                             320, 220, {0, -30}),
                        "chit");
  // The coin slots, filled in their order whatever coin comes: each shows the first coin's picture.
  addPanelSlots(lib, box, tables().items,
                {{.symbol = "dfdfcopy_252", .release = 10, .rest = 11, .item = kCoin1, .at = {-80, 40}},
                 {.symbol = "ujjgh_253", .release = 10, .rest = 11, .item = kCoin1, .at = {0, 40}},
                 {.symbol = "ppop_254", .release = 10, .rest = 11, .item = kCoin1, .at = {80, 40}}},
                "coin_hitted", 'c', 149, 149);
  // Neither step is a tap: both flags come from drops. Label "a2" on the first is the one the coin
  // rule waits for, and "allcoins_hitted" starts the run from 150 to 173 after the third coin. The
  // art is passed last, with its slots already added.
  addStaged(lib, "Symbol3copy3_248",
            {.steps = {{.flag = "cutter_hitted", .lockOn = 2, .lockOff = 148, .rest = 149, .label = "a2"},
                       {.flag = "allcoins_hitted", .lockOn = 150, .lockOff = 173, .rest = 174}},
             .item = kButton1,
             .itemFlag = "button_taken1"},
            box);
}

// The trigger is stored by the path puzzle just before it goes to "main2", which makes that puzzle
// the last one needed for the way out.
void addExit(platform::Library& lib) {
  PropArt a;
  a.look =
      platform::pictured(platform::look(platform::LookKind::Door, 150, 270, "The way out", true), P::Door);
  a.look.fontSize = 15;
  addOneShot(lib, "bhghb_222", {.trigger = "puzzlesolved10", .rest = 64, .exit = true}, a);
}

}  // namespace

// The helpers share no local data; what links their props is flags and item ids.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addCoinBox(lib);
  addExit(lib);
}

}  // namespace level02
