// Level 16's props: the door into room 2, the openable boxes, the target
// props the items play, the puzzle board, the dice drawer, the exit lock, the
// exit door and the link to the developer's page.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/fit_then_tap.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

// The door is added by itself because it leads to a scene, main2, and holds no item; the other
// four share one table of rows.
void addOpenables(platform::Library& lib) {
  // The caption ranges follow the row's numbers: 1 is closed, 2 to 9 runs up to release, 10 is
  // rest and also the total. Moving release or rest means moving the ranges with them.
  addOpenable(lib, "Symbol29copy4_27", {.flag = "open1", .release = 9, .rest = 10, .sceneButton = "main2"},
              told(lib, "Symbol29copy4_27", "Door to room 2", P::Door, 10,
                   {{1, 1, "Closed. Tap to open it."}, {2, 9, "Opening..."}, {10, 10, "Open: go through."}},
                   200, 260));
  // Item ids start at kFood = 1, so the high box's 0 names no item; it shows kPaperCode instead,
  // the constant the paper lock checks, so clue and lock cannot disagree. The other rows pair an
  // item with its own taken flag from items.cpp. Two of these flags also retire the thing looked
  // at: needle_taken the badge and key_taken3 the pot, through addUsedUp in root.cpp.
  addToldOpenables(lib, {
                            {.symbol = "ikbl_286",
                             .flag = "open3",
                             .release = 15,
                             .rest = 16,
                             .item = 0,
                             .itemFlag = "",
                             .caption = "High box",
                             .picture = P::Box,
                             .code = {codeText(kPaperCode)},
                             .codeFor = "Paper lock (Crushed Paper)",
                             .codeAt = {0, 10}},
                            {.symbol = "yuv_172",
                             .flag = "open4",
                             .release = 17,
                             .rest = 18,
                             .item = kPuzzle2,
                             .itemFlag = "puzzle_taken2",
                             .caption = "Cabinet",
                             .picture = P::Cabinet},
                            {.symbol = "Symbol5copy12_228",
                             .flag = "open6",
                             .release = 29,
                             .rest = 30,
                             .item = kKey3,
                             .itemFlag = "key_taken3",
                             .caption = "Pot",
                             .picture = P::Pot},
                            {.symbol = "Symbol1copy18_186",
                             .flag = "open7",
                             .release = 21,
                             .rest = 22,
                             .item = kNeedle,
                             .itemFlag = "needle_taken",
                             .caption = "Badge",
                             .picture = P::Badge},
                        });
}

// The flags here are those the rules in rules.cpp set on a drop, and `hit` has to be the name the
// matching rule tests, such as "nhit" for kFood. Two rows have reward 0 and show a code instead;
// their flags, cloth_hitted and clue_hitted, are the gates of the plate lock and the seven dials.
// The wall drawer needs two steps, so it is staged: handle_hitted brings it to frame 11, where it
// waits for the tap, and open2 takes it on to 25.
void addTargets(platform::Library& lib) {
  // Targets an item plays once, each drawn as what it is with a line per step.
  // The plate comes straight into the column: the food target has no pickup.
  addToldTargets(lib, tables().items,
                 {{.symbol = "Symbol26_211",
                   .caption = "Dining table",
                   .picture = P::Table,
                   .flag = "noodles_hitted",
                   .release = 33,
                   .reward = kDirtyPlate,
                   .before = "An empty plate. Someone is hungry.",
                   .during = "Eating...",
                   .after = "All eaten: only a dirty plate is left.",
                   .hit = "nhit",
                   .w = 280,
                   .h = 180,
                   .giveAtRest = true},
                  {.symbol = "Symbol8_56",
                   .caption = "Wooden crate",
                   .picture = P::Crate,
                   .flag = "hammer_hitted",
                   .release = 37,
                   .reward = kHandle,
                   .before = "Nailed shut. Something is inside.",
                   .during = "Smashing...",
                   .after = "A handle was inside.",
                   .hit = "hhit",
                   .w = 280,
                   .h = 180},
                  {.symbol = "vhdk_283",
                   .caption = "Dirty plate",
                   .picture = P::Plate,
                   .flag = "cloth_hitted",
                   .release = 39,
                   .reward = 0,
                   .before = "Too dirty to read.",
                   .during = "Wiping...",
                   .after = "Clean: a code shows.",
                   .hit = "chit",
                   .w = 280,
                   .h = 180,
                   .code = {codeText(kPlateCode)},
                   .codeFor = "Plate lock (here)"},
                  {.symbol = "Symbol39_163",
                   .caption = "Suitcase",
                   .picture = P::Suitcase,
                   .flag = "key_hitted1",
                   .release = 17,
                   .reward = kPuzzle4,
                   .before = "Locked. It needs a key.",
                   .during = "Unlocking...",
                   .after = "Open: a puzzle piece inside.",
                   .hit = "khit",
                   .w = 280,
                   .h = 180},
                  {.symbol = "balloon_221",
                   .caption = "Balloon",
                   .picture = P::Balloon,
                   .flag = "needle_hitted",
                   .release = 39,
                   .reward = kCreamCluePaper,
                   .before = "Something rattles inside.",
                   .during = "Pop!",
                   .after = "A clue paper fell out.",
                   .hit = "nhit",
                   .w = 280,
                   .h = 180},
                  {.symbol = "gdjg_289",
                   .caption = "Cream clue paper",
                   .picture = P::Note,
                   .flag = "clue_hitted",
                   .release = 13,
                   .reward = 0,
                   .before = "Holes in it: lay the pink one on it.",
                   .during = "Laying it on...",
                   .after = "Read through the holes:",
                   .hit = "chit",
                   .w = 280,
                   .h = 180,
                   .code = {codeText(kHolesCode)},
                   .codeFor = "Seven dials (here)"}});
  // The handle goes in, then a tap on the drawer pulls it open.
  addStaged(lib, "hjdhj_194",
            {.steps = fitThenTap("handle_hitted", 11, "open2", 25),
             .item = kCrushedPaper,
             .itemFlag = "crushedpaper_taken"},
            withHit(told(lib, "hjdhj_194", "Wall drawer", P::Drawer, 25,
                         {{1, 1, "A drawer without a handle."},
                          {2, 10, "The handle fits..."},
                          {11, 11, "Tap the handle to pull the drawer."},
                          {12, 24, "Pulling..."},
                          {25, 25, "Open: a crushed paper inside."}}),
                    "hhit"));
}

// The puzzle board: four outlines, each the shape and colour of its piece, in drawn pixels.
void addBoard(platform::Library& lib) {
  // The art is kept in a variable, not passed on directly as in addDrawer, because the loop below
  // still adds the four outlines to it. Its ranges agree with the row: 2 to 14 up to release, 15
  // at rest.
  PropArt art = told(lib, "Symbol1copy17_175",
                     {.caption = "Puzzle board",
                      .picture = P::Board,
                      .total = 15,
                      .parts = {{1, 1, "Put each piece on its own outline."},
                                {2, 14, "The board opens..."},
                                {15, 15, "A dice!"}},
                      .w = 420,
                      .h = 300,
                      .reward = {150, -100}});
  // Listed in the order of the pieces, not of the numbers in the symbol names: index k ties
  // together the part, the piece, phit and puzzle_hitted, the last two counted from 1.
  const char* parts[] = {"jvhjkc_178", "ych_177", "dkhvk_179", "yhci_180"};
  // The ids have to be listed, as they do not run on: kPuzzle1 to kPuzzle3 are 10 to 12 but
  // kPuzzle4 is 18, and kPuzzle1 + 3 would be kDice2.
  const int pieces[] = {kPuzzle1, kPuzzle2, kPuzzle3, kPuzzle4};
  // The hit area is a mere 1 by 1 because the pieces rule does not use one common area: it names
  // phit1 to phit4, which the loop adds. That rule also sets allpuzzle_hitted and plays the board
  // from frame 2.
  ItemSetRow row{.letter = 'p',
                 .partFlags = "puzzle_hitted",
                 .partFull = 15,
                 .complete = "allpuzzle_hitted",
                 .release = 14,
                 .rest = 15,
                 .item = kDice2,
                 .itemFlag = "dice_taken2",
                 .hit = {-200, -140, 1, 1}};
  // One pass makes a piece's outline, its laid picture and their shared place, so a piece that has
  // been set covers its own outline.
  for (int k = 0; k < 4; ++k) {
    // Colour and quarter turns are read from the item itself, where items() gave the piece its
    // variant, so the outline follows any change made there.
    const Item& piece = engine::itemOf(tables().items, pieces[k]);
    // This is a copy, so repainting it leaves the item's look alone. The mask clears the low bit
    // of each channel before the shift, or it would spill into the next channel. Red 0xD0312D
    // becomes 0xD0302C, halves to 0x681816 and ends as 0xE79795. A channel reaches 0xFE at most,
    // so the sum does not carry.
    Look outline = itemPicture(piece, 76);
    // Paler than the piece, in its colour and outline.
    outline.swatches = {((piece.look.swatches.at(0) & 0xFEFEFE) >> 1) + 0x7F7F7F};
    // Two columns and two rows: k = 0 to 3 give (-110, -70), (40, -70), (-110, 40) and (40, 40).
    // The row comes from integer division, so k / 2 must stay in ints.
    platform::Point at{-110.0 + 150 * (k % 2), -70.0 + 110 * (k / 2)};
    // The board's name in front keeps the library name distinct, while the placed instance below
    // is plain "phit1" to "phit4", as the rule's hits spell it.
    std::string sym = "Symbol1copy17_175.phit" + std::to_string(k + 1);
    lib.add(sym, stillShape(outline));
    art.extra.push_back(platform::place(sym, "phit" + std::to_string(k + 1), at.x, at.y, 1, INT_MAX, 1));
    // The size 76 is the same as the outline's; changing one alone would leave the piece larger or
    // smaller than its place.
    row.partSymbols.push_back(
        addPicturePart(lib, parts[k], "puzzle_hitted" + std::to_string(k + 1), 14, itemPicture(piece, 76)));
    // Pushed in the same pass as partSymbols, so that entry k of both lists means the same piece.
    row.parts.push_back(at);
  }
  // Comes after the loop, since row and art are complete only once the four parts are in.
  addItemSet(lib, "Symbol1copy17_175", row, art);
}

// The dice rule counts places and does not tell the dice apart: dice_hitted1 means that one die is
// in, whichever it was, and alldice_hitted that both are.
void addDrawer(platform::Library& lib) {
  // The hit area runs from -150 to 150 across and from -50 to 50 down, so one drop zone covers
  // both hollows, and the rule picks the first empty one.
  ItemSetRow row{.letter = 'd',
                 .partFlags = "dice_hitted",
                 .partFull = 13,
                 .complete = "alldice_hitted",
                 .release = 13,
                 .rest = 14,
                 .item = kBadge,
                 .itemFlag = "badge_taken",
                 .hit = {-150, -50, 300, 100}};
  const char* slots[] = {"CVFDFV_190", "hfgsdfgsf_192"};
  for (int k = 0; k < 2; ++k) {
    // Both places are given kDice1, the white die, because either die may land in either place.
    addSlot(lib, slots[k], "dice_hitted" + std::to_string(k + 1), 12, 13,
            engine::itemOf(tables().items, kDice1));
    row.partSymbols.push_back(slots[k]);
    // Centres the two hollows on the drawer: k = 0 gives x = -50 and k = 1 gives x = 50.
    row.parts.push_back({-50.0 + 100 * k, 0});
  }
  addItemSet(lib, "szjhsrt_185", row,
             told(lib, "szjhsrt_185",
                  {.caption = "Dice drawer",
                   .picture = P::Drawer,
                   .total = 14,
                   .parts = {{1, 1, "Two hollows for two dice."},
                             {2, 13, "The drawer slides out..."},
                             {14, 14, "A badge!"}},
                   .w = 340,
                   .h = 220,
                   .reward = {0, -70}}));
}

// The key flags tell the order of the drops, not the key: key_hitted2 is set by whichever of kKey2
// and kKey3 goes in first. The label "a2" has to stay on the first step, as the second key's rule
// tests for it. Once the door has played, anim_over1 holds back the jump to main3.
void addWayOut(platform::Library& lib) {
  // Two keys, either first: the lock rests on "a2" after one, and after the
  // second sends the game to room 3, where the door opens.
  addStaged(lib, "YUYcopy3_280",
            {.steps = {{.flag = "key_hitted2", .lockOn = 2, .lockOff = 32, .rest = 33, .label = "a2"},
                       {.flag = "key_hitted3", .lockOn = 34, .lockOff = 0, .rest = 55, .label = "a3"}},
             .sceneAtLast = "main3",
             .sceneUnless = "anim_over1"},
            withHit(told(lib, "YUYcopy3_280", "Door lock", P::Keyhole, 55,
                         {{1, 1, "Locked: it takes two keys."},
                          {2, 32, "The first key turns..."},
                          {33, 33, "One key in: one to go."},
                          {34, 55, "The second key turns..."}},
                         240, 220),
                    "khit"));
  // With both keys in, both key flags are set, so the further state, key_hitted3 at 32, is listed
  // ahead of key_hitted2 at 31. The labels name the same two frames, and the captions change there
  // too. The button leads to zoom24, the view where the keys are dropped.
  addExitDoor(lib, "YUYcopy2_209",
              {.played = "anim_over1",
               .states = {{"key_hitted3", 32, true}, {"key_hitted2", 31, false}},
               .rest = 112,
               .sceneButton = "zoom24",
               .buttonTo = 31,
               .labels = {{31, "a2"}, {32, "a3"}},
               .lockFrom = 53},
              told(lib, "YUYcopy2_209",
                   {.caption = "The way out",
                    .picture = P::Door,
                    .total = 112,
                    .parts = {{1, 1, "Locked: look at its lock."},
                              {2, 31, "One key in: the lock wants another."},
                              {32, 111, "The door opens..."},
                              {112, 112, "Open!"}},
                    .w = 200,
                    .h = 280,
                    .reward = {0, 40}}));
  // The symbol name has to equal title.moreSymbol in root.cpp, which is how the title row finds
  // this button.
  addLinkButton(lib, "rtjcopy3_9", platform::button(160, 56, "More games", {}, kButtonFace), "developerPage",
                "walkthroughs/developer.html");
}

}  // namespace

// makeRoot hands this function over together with addSceneSymbols and addLocks. The five groups
// register separate symbols and meet through flags, not through each other's results. The board
// and the drawer read tables().items, so tables() must not come to depend on the props.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addBoard(lib);
  addDrawer(lib);
  addWayOut(lib);
}

}  // namespace level16
