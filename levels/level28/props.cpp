// Level 28's props: the four pickups, the one-stage targets, the symbol box,
// the bow board, the tree with its three pegs, the glass pane that taps go
// through and the exit door of "main1".
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using namespace engine;

namespace {

using P = platform::Picture;

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {"Cutter_holder", 14, "A tool shelf", P::Shelf},
      {"Symbol_holder", 18, "An old vase", P::Vase},
      {"Button_holder", 21, "A basket", P::Basket},
      {"Hook_holder", 12, "A hook on a nail", P::Hook},
  };
  addToldHolders(lib, tables().items, rows, {"", P::Shelf, 1, {}, 200, 150, {0, 10}}, "ob");
  // Over the hook: a pane of glass that never takes a tap.
  PropArt pane;
  pane.look = panelPicture(230, 200, "", P::Window);
  addClickThrough(lib, "Glass_pane", pane, 1, 0.35);
}

void addTargets(platform::Library& lib) {
  const std::vector<ToldTarget> rows = {
      {"Spade_box", "Buried box", P::Box, "spade_hit1", 34, 3,
       "Something is buried here. Dig with the SPADE.", "Digging...", "A grey HAMMER was buried."},
      {"Key_box", "Locked casket", P::Chest, "key_hit1", 33, 8, "A casket with a keyhole.", "Unlocking...",
       "A SCROLL lies inside."},
      {"Plier_box", "Nailed box", P::Box, "plier_hit1", 38, 10,
       "Its lid is nailed shut. The GOLD hammer pulls nails.", "Pulling the nails...", "A BUTTON inside."},
      {"Hook_box", "High box", P::Box, "hook_hit1", 38, 13, "A box hangs out of reach. Pull it with a HOOK.",
       "Pulling it down...", "A purple STAR symbol."},
      {"Cutter_tree", "Leafy tree", P::Tree, "cutter_hit1", 30, 15,
       "Big dry leaves. Cut one with the CUTTER.", "Cutting...", "A LEAF."},
      {"Leaf_fire", "Cold hearth", P::Fireplace, "leaf_hit1", 30, 16, "Embers glow. Feed them a dry LEAF.",
       "Burning...", "A FIRE torch."},
      {"Fire_target", "Ice block", P::Fireplace, "fire_hit1", 57, 17,
       "A symbol frozen in ice. Melt it with FIRE.", "Melting...", "A blue HEART symbol."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
}

// The symbol box: places c1..c3 for the star, the heart and the gem.
void addSymbolBox(platform::Library& lib) {
  ItemSetRow row{.letter = 'c',
                 .partFlags = "symbol_hit",
                 .complete = "symbolhitsolved",
                 .release = 15,
                 .rest = 16,
                 .item = 19,
                 .itemFlag = item(19).takenFlag,
                 .rewardChild = "ob",
                 .hit = {-150, -100, 300, 200}};
  const int symbols[] = {13, 17, 18};
  for (int k = 0; k < 3; ++k) {
    row.partSymbols.push_back(itemPart(lib, tables().items, symbols[k], 56));
    row.parts.push_back({-100.0 + 100 * k, 40});
  }
  addItemSet(lib, "Symbol_box", row,
             told(lib, "Symbol_box",
                  {"Symbol box",
                   P::Box,
                   16,
                   {{1, 1, "Three places: a STAR, a HEART and a GEM symbol."},
                    {2, 15, "The box opens..."},
                    {16, 16, "A BUTTON."}},
                   380,
                   230,
                   {0, -60}}));
}

// A two-step target: rests empty on "s1", with its first item on "s2", and
// plays its second step from "s3".
StagedRow twoSteps(const char* first, const char* second, int release) {
  return {.steps = {{.flag = first, .lockOn = 0, .rest = 2},
                    {.flag = second, .lockOn = 3, .lockOff = release, .rest = release + 1}},
          .sLabels = true};
}

void addBowBoard(platform::Library& lib) {
  StagedRow row = twoSteps("bow_hit1", "arrow_hit1", 26);
  row.sets = "Clue11_Saw";
  row.setsStored = false;
  PropArt art = told(lib, "Bow_board", "Target board", P::Board, 27,
                     {{1, 1, "Hang a BOW on the hook, then shoot an ARROW."},
                      {2, 2, "The bow hangs ready. Now the ARROW."},
                      {3, 26, "Shooting..."},
                      {27, 27, "Bullseye! Numbers appear on the board."}},
                     380, 230);
  art.extra.push_back(
      codeCard(lib, "Bow_board.code", "Code of the BUTTON drawer", {"4 3 5 5"}, 27, 27, {0, -50}));
  // The bow hangs from its step on; the arrow sits in the board once shot.
  art.extra.push_back(platform::place(itemPart(lib, tables().items, 11, 70), "bow", -130, 40, 2, 27, 5));
  art.extra.push_back(platform::place(itemPart(lib, tables().items, 6, 60), "arrow", 110, 40, 27, 27, 5));
  addStaged(lib, "Bow_board", row, art);
}

// The tree of "zoom12" and its pegs i1..i3: a stick in each, then a stroke
// of the grey Hammer, which comes back after each stroke but the last.
void addPegTree(platform::Library& lib) {
  PropArt tree = told(lib, "Peg_tree", "Tree with three pegs", P::Tree, 2,
                      {{1, 1, "Put a STICK in each peg, then strike each with the grey HAMMER."},
                       {2, 2, "All three pegs are hammered in. The bark shows a code."}},
                      520, 300);
  tree.extra.push_back(
      codeCard(lib, "Peg_tree.code", "Code of the ARROW case", {"5 10 8"}, 2, 2, {0, -105}, 220, 60));
  const std::vector<std::string> strokes = {"hammer_hit1", "hammer_hit2", "hammer_hit3"};
  const std::string stick = itemPart(lib, tables().items, 1, 60);
  for (int k = 1; k <= 3; ++k) {
    std::string symbol = "Peg" + std::to_string(k);
    StagedRow row = twoSteps(("wood_hit" + std::to_string(k)).c_str(), strokes[k - 1].c_str(), 42);
    row.steps[1].keepSlot = {.item = 3, .uses = strokes, .parentFrame = 2};
    PropArt peg =
        told(lib, symbol, "Peg " + std::to_string(k), P::Pin, 43,
             {{1, 1, "Empty peg"}, {2, 2, "Stick in"}, {3, 42, "Bang!"}, {43, 43, "Hammered in"}}, 110, 90);
    // The stick stands out of the peg until a stroke drives it in.
    peg.extra.push_back(platform::place(stick, "stick", 0, -40, 2, 42, 3));
    peg.extra.push_back(platform::place(stick, "stick", 0, 0, 43, 43, 3));
    addStaged(lib, symbol, row, peg);
    tree.extra.push_back(
        platform::place(symbol, "i" + std::to_string(k), -160.0 + 160 * (k - 1), 20, 1, 2, 5));
  }
  addStillReveal(lib, "Peg_tree", {.needs = strokes, .sets = "Clue7_Saw", .stored = false}, tree);
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addSymbolBox(lib);
  addBowBoard(lib);
  addPegTree(lib);
  addOneShot(
      lib, "Exit_door", {.trigger = "puzzlesolved1", .rest = 111, .exit = true, .endScene = "cong"},
      told(lib, "Exit_door", "Exit door", P::Door, 111,
           {{1, 1, "The way out. It opens once the button box is solved."}, {2, 111, "The door opens..."}},
           240, 90));
}

}  // namespace level28
