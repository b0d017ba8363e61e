// Level 28's props: the four pickups, the one-stage targets, the symbol box,
// the bow board, the tree with its three pegs, the glass pane that taps go
// through and the exit door of "main1".
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using namespace engine;

namespace {

using P = platform::Picture;

// These four items lie in the open: no rule in rules.cpp aims at a holder, so taking one needs no
// other item. The symbol strings must match those the views in scenes.cpp place, for example
// Cutter_holder in view 23 and Hook_holder in view 31.
void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Cutter_holder", .item = kCutter, .caption = "A tool shelf", .picture = P::Shelf},
      {.symbol = "Symbol_holder", .item = kSymbol3, .caption = "An old vase", .picture = P::Vase},
      {.symbol = "Button_holder", .item = kButton4, .caption = "A basket", .picture = P::Basket},
      {.symbol = "Hook_holder", .item = kHook, .caption = "A hook on a nail", .picture = P::Hook},
  };
  addPickupHolders(lib, tables().items, rows);
  // Over the hook: a pane of glass that never takes a tap.
  PropArt pane;
  pane.look = panelPicture(230, 200, "", P::Window);
  // View 31 lists this pane after Hook_holder at the same default place, so it has to let taps
  // through or the hook could not be taken.
  addClickThrough(lib, "Glass_pane", pane, 1, 0.35);
}

// Each row pairs through its flag with one useRule in rules.cpp, so a flag must be renamed in both
// places and in the flag table. Some rewards feed further targets: the cutter at Cutter_tree gives
// kLeaf, the leaf at Leaf_fire gives kFire, and the fire at Fire_target gives kSymbol2, which goes
// into the symbol box.
void addTargets(platform::Library& lib) {
  // The flag's name does not always tell which item sets it: plier_hit1 is set by kHammer2, the
  // gold hammer, while kHammer1 from Spade_box appears only in the peg rules.
  const std::vector<ToldTarget> rows = {
      {.symbol = "Spade_box",
       .caption = "Buried box",
       .picture = P::Box,
       .flag = "spade_hit1",
       .release = 34,
       .reward = kHammer1,
       .before = "Something is buried here. Dig with the SPADE.",
       .during = "Digging...",
       .after = "A grey HAMMER was buried."},
      {.symbol = "Key_box",
       .caption = "Locked casket",
       .picture = P::Chest,
       .flag = "key_hit1",
       .release = 33,
       .reward = kScroll,
       .before = "A casket with a keyhole.",
       .during = "Unlocking...",
       .after = "A SCROLL lies inside."},
      {.symbol = "Plier_box",
       .caption = "Nailed box",
       .picture = P::Box,
       .flag = "plier_hit1",
       .release = 38,
       .reward = kButton1,
       .before = "Its lid is nailed shut. The GOLD hammer pulls nails.",
       .during = "Pulling the nails...",
       .after = "A BUTTON inside."},
      {.symbol = "Hook_box",
       .caption = "High box",
       .picture = P::Box,
       .flag = "hook_hit1",
       .release = 38,
       .reward = kSymbol1,
       .before = "A box hangs out of reach. Pull it with a HOOK.",
       .during = "Pulling it down...",
       .after = "A purple STAR symbol."},
      {.symbol = "Cutter_tree",
       .caption = "Leafy tree",
       .picture = P::Tree,
       .flag = "cutter_hit1",
       .release = 30,
       .reward = kLeaf,
       .before = "Big dry leaves. Cut one with the CUTTER.",
       .during = "Cutting...",
       .after = "A LEAF."},
      {.symbol = "Leaf_fire",
       .caption = "Cold hearth",
       .picture = P::Fireplace,
       .flag = "leaf_hit1",
       .release = 30,
       .reward = kFire,
       .before = "Embers glow. Feed them a dry LEAF.",
       .during = "Burning...",
       .after = "A FIRE torch."},
      {.symbol = "Fire_target",
       .caption = "Ice block",
       .picture = P::Fireplace,
       .flag = "fire_hit1",
       .release = 57,
       .reward = kSymbol2,
       .before = "A symbol frozen in ice. Melt it with FIRE.",
       .during = "Melting...",
       .after = "A blue HEART symbol."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
}

// The symbol box: places c1..c3 for the star, the heart and the gem.
void addSymbolBox(platform::Library& lib) {
  // The letter and the two flag strings repeat those of the Effect::Set rule for "zoom28" and must
  // change with it. That rule plays the box from frame 2 once the set is complete, so frames 2 to
  // 15 show it opening and 16, the last frame, is where it rests with the button.
  ItemSetRow row{.letter = 'c',
                 .partFlags = "symbol_hit",
                 .complete = "symbolhitsolved",
                 .release = 15,
                 .rest = 16,
                 .item = kButton2,
                 .itemFlag = itemOf(tables().items, kButton2).takenFlag,
                 .rewardChild = "ob",
                 .hit = {-150, -100, 300, 200}};
  // The order decides which picture stands in which place, and is the same as in the rule's item
  // list: star in c1, heart in c2, gem in c3.
  const int symbols[] = {kSymbol1, kSymbol2, kSymbol3};
  for (int k = 0; k < 3; ++k) {
    row.partSymbols.push_back(itemPart(lib, tables().items, symbols[k], 56));
    // For k = 0, 1, 2 the places stand at x = -100, 0 and 100.
    row.parts.push_back({-100.0 + 100 * k, 40});
  }
  addItemSet(lib, "Symbol_box", row,
             told(lib, "Symbol_box",
                  {.caption = "Symbol box",
                   .picture = P::Box,
                   .total = 16,
                   .parts = {{1, 1, "Three places: a STAR, a HEART and a GEM symbol."},
                             {2, 15, "The box opens..."},
                             {16, 16, "A BUTTON."}},
                   .w = 380,
                   .h = 230,
                   .reward = {0, -60}}));
}

// A two-step target: rests empty on "s1", with its first item on "s2", and
// plays its second step from "s3".
StagedRow twoSteps(const char* first, const char* second, int release) {
  // All frames of the second step follow from `release`: 26 gives an animation on 3 to 26 and a
  // rest on 27, 42 gives a rest on 43. The frame total passed to told() therefore has to be
  // release + 1. The stage rules depend on the labels: they accept a drop on "s1" or "s2" and play
  // the second step from "s3".
  return {.steps = {{.flag = first, .lockOn = 0, .rest = 2},
                    {.flag = second, .lockOn = 3, .lockOff = release, .rest = release + 1}},
          .sLabels = true};
}

void addBowBoard(platform::Library& lib) {
  StagedRow row = twoSteps("bow_hit1", "arrow_hit1", 26);
  // Lock_button is gated on Clue11_Saw and no view in scenes.cpp carries that clue, so the
  // drawer's dials depend on this board being finished.
  row.sets = "Clue11_Saw";
  row.setsStored = false;
  PropArt art = told(lib, "Bow_board", "Target board", P::Board, 27,
                     {{1, 1, "Hang a BOW on the hook, then shoot an ARROW."},
                      {2, 2, "The bow hangs ready. Now the ARROW."},
                      {3, 26, "Shooting..."},
                      {27, 27, "Bullseye! Numbers appear on the board."}},
                     380, 230);
  // The card is built from kButtonCode, the same list the drawer's lock takes as its target, so
  // the two cannot drift apart.
  art.extra.push_back(codeCard(lib, "Bow_board.code", "Code of the BUTTON drawer", {codeText(kButtonCode)},
                               27, 27, {0, -50}));
  // The bow hangs from its step on; the arrow sits in the board once shot.
  art.extra.push_back(platform::place(itemPart(lib, tables().items, kBow, 70), "bow", -130, 40, 2, 27, 5));
  art.extra.push_back(
      platform::place(itemPart(lib, tables().items, kArrow, 60), "arrow", 110, 40, 27, 27, 5));
  addStaged(lib, "Bow_board", row, art);
}

// The tree of "zoom12" and its pegs i1..i3: a stick in each, then a stroke
// of the grey Hammer, which comes back after each stroke but the last.
void addPegTree(platform::Library& lib) {
  // The tree itself has only two still frames, 1 before and 2 after the last stroke; the movement
  // happens inside the peg symbols.
  PropArt tree = told(lib, "Peg_tree", "Tree with three pegs", P::Tree, 2,
                      {{1, 1, "Put a STICK in each peg, then strike each with the grey HAMMER."},
                       {2, 2, "All three pegs are hammered in. The bark shows a code."}},
                      520, 300);
  tree.extra.push_back(codeCard(lib, "Peg_tree.code", "Code of the ARROW case", {codeText(kArrowCode)}, 2, 2,
                                {0, -105}, 220, 60));
  // One list serves two purposes: each peg's keepSlot uses it for the Hammer's return, and the
  // tree's reveal needs all of its flags before the code shows.
  const std::vector<std::string> strokes = {"hammer_hit1", "hammer_hit2", "hammer_hit3"};
  // One picture does for every peg, because the rules accept any of the three sticks in any peg
  // and the wood_hit flags record only that a stick is in, not which one.
  const std::string stick = itemPart(lib, tables().items, kStick1, 60);
  for (int k = 1; k <= 3; ++k) {
    std::string symbol = "Peg" + std::to_string(k);
    // Peg 2, for example, gets wood_hit2 and then hammer_hit2, the names peg() builds in
    // rules.cpp. As k starts at 1, its stroke is strokes[k - 1].
    StagedRow row = twoSteps(("wood_hit" + std::to_string(k)).c_str(), strokes[k - 1].c_str(), 42);
    // This belongs to the second step, the stroke, and goes with Effect::KeepSlot in the rule that
    // sets the same flag.
    row.steps[1].keepSlot = {.item = kHammer1, .uses = strokes, .parentFrame = 2};
    PropArt peg =
        told(lib, symbol, "Peg " + std::to_string(k), P::Pin, 43,
             {{1, 1, "Empty peg"}, {2, 2, "Stick in"}, {3, 42, "Bang!"}, {43, 43, "Hammered in"}}, 110, 90);
    // The stick stands out of the peg until a stroke drives it in.
    peg.extra.push_back(platform::place(stick, "stick", 0, -40, 2, 42, 3));
    peg.extra.push_back(platform::place(stick, "stick", 0, 0, 43, 43, 3));
    addStaged(lib, symbol, row, peg);
    // The peg rules aim at "tree.i1" to "tree.i3", so these child names are fixed. The pegs stand
    // at x = -160, 0 and 160 and span both frames of the tree, which keeps them in view when the
    // code appears.
    tree.extra.push_back(
        platform::place(symbol, "i" + std::to_string(k), -160.0 + 160 * (k - 1), 20, 1, 2, 5));
  }
  // Clue7_Saw is the gate of Lock_arrow, so the arrow case stays shut until all three strokes are
  // done.
  addStillReveal(lib, "Peg_tree", {.needs = strokes, .sets = "Clue7_Saw", .stored = false}, tree);
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addSymbolBox(lib);
  addBowBoard(lib);
  addPegTree(lib);
  // The door waits for a flag, not for an item, and "cong" has to stay the name of the end scene
  // that scenes() puts on frame 59.
  addOneShot(
      lib, "Exit_door", {.trigger = "puzzlesolved1", .rest = 111, .exit = true, .endScene = "cong"},
      told(lib, "Exit_door", "Exit door", P::Door, 111,
           {{1, 1, "The way out. It opens once the button box is solved."}, {2, 111, "The door opens..."}},
           240, 90));
}

}  // namespace level28
