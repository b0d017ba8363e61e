// Level 26's props: the pickups, the clue prop, the two openings of the
// passages, the cover of the zoom14 button, the ground, the star box and the
// four door-symbol assemblies of "iner1".
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

using namespace engine;

namespace {

using P = platform::Picture;

// These symbol names are the ones scenes.cpp puts into the zoom views with childAt, so a rename
// has to be made in both places. kHalf7 and kStar4 have no row because nothing holds them in the
// open: the four-dial chest gives the seventh half and the ground gives the fourth star.
void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Half1_holder", .item = kHalf1, .caption = "A green half", .picture = P::Shelf},
      {.symbol = "Half2_holder", .item = kHalf2, .caption = "A green half", .picture = P::FlowerPot},
      {.symbol = "Half3_holder", .item = kHalf3, .caption = "A blue half", .picture = P::Bench},
      {.symbol = "Half4_holder", .item = kHalf4, .caption = "A blue half", .picture = P::Hatch},
      {.symbol = "Half5_holder", .item = kHalf5, .caption = "A red half", .picture = P::Vase},
      {.symbol = "Half6_holder", .item = kHalf6, .caption = "A red half", .picture = P::Drawer},
      {.symbol = "Half8_holder", .item = kHalf8, .caption = "A yellow half", .picture = P::Table},
      {.symbol = "Star1_holder", .item = kStar1, .caption = "A star", .picture = P::Crate},
      {.symbol = "Star2_holder", .item = kStar2, .caption = "A star", .picture = P::Basket},
      {.symbol = "Star3_holder", .item = kStar3, .caption = "A star", .picture = P::Rack},
      {.symbol = "Hook_holder", .item = kHook, .caption = "A hook", .picture = P::Rack},
  };
  addPickupHolders(lib, tables().items, rows);
}

void addClueProp(platform::Library& lib) {
  // The three spans must agree with the frames passed to addOpenable: closed on 1, moving on 2 to
  // 11 (release 11), open on 12 (rest 12).
  PropArt art =
      told(lib, "Clue_box", "Niche", P::Cabinet, 12,
           {{1, 1, "A small closed door. Tap it."}, {2, 11, "Opening..."}, {12, 12, "A code inside."}});
  // The card is present on frame 12 alone, so the code can't be read while the door still moves.
  // Its text is built from kChestCode, the same list Lock_half7 takes as its targets, so clue and
  // lock change together.
  art.extra.push_back(codeCard(lib, "Clue_box.code", "Four-dial chest (room 3)", {codeText(kChestCode, "  ")},
                               12, 12, {0, -10}, 240, 80));
  // Clue1_Saw is the gate of Lock_half7, which ties the chest in room 3 to this niche.
  addOpenable(lib, "Clue_box",
              {.flag = "open1", .release = 11, .rest = 12, .quietTap = true, .clue = "Clue1_Saw"}, art);
}

// The openings of the passages to "main3" and "main4": each plays once, by
// itself, the first time its room is shown after its lock is solved.
void addOpenings(platform::Library& lib) {
  struct Row {
    const char *symbol, *caption, *closed, *open, *played, *trigger;
    int rest;
    // `also` is tested through its first character, so a row without a second button needs "" and
    // not a null pointer.
    const char *to, *also;  // its scene buttons ("" none)
  };
  // Each trigger is the solved flag of a lock in locks.cpp, and that lock sends the game clip to
  // the room where the opening stands: "main2" for the first row, "main3" for the second.
  const Row rows[] = {
      {.symbol = "Opening_main3",
       .caption = "Passage to room 3",
       .closed = "A closed passage. Its lock is in room 1.",
       .open = "Open: go to room 3.",
       .played = "puzzlesolved1",
       .trigger = "clickNum3_Corrected",
       .rest = 40,
       .to = "main3",
       .also = ""},
      {.symbol = "Opening_main4",
       .caption = "Passage to room 4",
       .closed = "A closed passage. Its lock is in room 2.",
       .open = "Open: room 4, or the chest in the wall.",
       .played = "puzzlesolved2",
       .trigger = "clickNum4_Corrected",
       .rest = 35,
       .to = "main4",
       .also = "zoom15"},
  };
  for (auto& r : rows) {
    // A second button needs room, so the art moves 70 to the left; with a single button it stays
    // centred.
    double x = *r.also ? -70 : 0;
    PropArt art = told(lib, r.symbol, r.caption, P::Door, r.rest,
                       {{1, 1, r.closed}, {2, r.rest - 1, "The passage opens..."}, {r.rest, r.rest, r.open}},
                       300, 160, {x, 0});
    if (*r.also) {
      // The chest's way stands beside the passage, drawn as the chest.
      PropArt chest = art;
      // Only the copy gets this button symbol; `art` keeps its own for the passage button. The
      // copy is also made before anything is added to art.extra, so the chest parts don't repeat
      // themselves.
      chest.buttonSymbol = std::string(r.symbol) + ".chest";
      addSceneButton(lib, chest.buttonSymbol,
                     platform::pictured(platform::hotspot(104, 80, "Four-dial chest"), P::Chest));
      // With x at -70 the offset is 70 + 40 = 110, to the right of the passage. The parts belong
      // to the rest frame, 35 for this row.
      for (auto& p : sceneButtonAt(lib, r.symbol, r.also, chest, r.rest, {-x + 40, 0}))
        art.extra.push_back(p);
    }
    // Release is the last moving frame, one before rest: 39 and 40 for room 3, 34 and 35 for room
    // 4.
    addOneShot(lib, r.symbol,
               {.played = r.played,
                .trigger = r.trigger,
                .release = r.rest - 1,
                .rest = r.rest,
                .sceneButton = r.to,
                .playedAtRelease = true},
               art);
  }
  // Over the zoom14 button until the zoom14 lock is solved.
  PropArt cover;
  cover.look = panelPicture(116, 92, "Covered", P::Curtain);
  cover.look.centred = true;
  // The same flag drives the script of "main2" that shows the zoom14 button and the navGates entry
  // in root.cpp. All three must name it alike, or the cover and the button get out of step.
  addMirror(lib, "Cover", {.flag = "clickNum2_Corrected", .whileUnset = true}, cover);
}

void addGroundAndBox(platform::Library& lib) {
  // The hook rule in rules.cpp sets hook_hit1 and waits on label "s1", the label named here. The
  // star that comes up is the fourth the star box needs, so the hook has to be used before the key
  // can be won.
  addTarget(lib, "Ground",
            {.flag = "hook_hit1",
             .release = 27,
             .rest = 28,
             .item = kStar4,
             .itemFlag = itemOf(tables().items, kStar4).takenFlag,
             .rewardChild = "ob",
             .waitLabel = "s1"},
            told(lib, "Ground", "Soft ground", P::Stone, 28,
                 {{1, 1, "Something glints deep in the ground. A HOOK would reach it."},
                  {2, 27, "Fishing with the hook..."},
                  {28, 28, "A star came up."}},
                 360, 200));
  // Family, complete flag and slot letter 'c' repeat what the star rule in rules.cpp uses for its
  // slots c1 to c4; changing one side alone breaks the set.
  addToldSets(lib, tables().items,
              {
                  {.symbol = "Star_box",
                   .caption = "Star box",
                   .wants = "Four star places: put the four stars in.",
                   .parts = {kStar1, kStar2, kStar3, kStar4},
                   .family = "star_hit",
                   .complete = "starhitsolved",
                   .last = 16,
                   .reward = kKey,
                   .opened = "A key!"},
              },
              'c', "ob");
}

// Door symbol k: its halves 2k - 1 and 2k join once both are taken.
void addAssemblies(platform::Library& lib) {
  for (int k = 1; k <= 4; ++k) {
    // For k = 3 this gives a = 1 + 6 - 2 = 5, b = 6 and whole = 15 + 3 - 1 = 17, which is
    // kDoorSymbol3. The sums rely on the halves and the door symbols each being consecutive in
    // ItemId.
    int a = kHalf1 + 2 * k - 2, b = a + 1, whole = kDoorSymbol1 + k - 1;
    AssemblyRow row{
        .flags = {itemOf(tables().items, a).takenFlag, itemOf(tables().items, b).takenFlag},
        .partSymbols = {itemPart(lib, tables().items, a, 56), itemPart(lib, tables().items, b, 56)},
        .parts = {{-32, 10}, {32, 10}},
        .item = whole,
        .itemFlag = itemOf(tables().items, whole).takenFlag};
    // scenes.cpp builds the same names, "Assembly1" to "Assembly4", when it lays out "iner1".
    std::string symbol = "Assembly" + std::to_string(k);
    // The order follows the pairs of halves: 1 and 2 green, 3 and 4 blue, 5 and 6 red, 7 and 8
    // yellow.
    static const char* const kColours[] = {"Green", "Blue", "Red", "Yellow"};
    PropArt art = told(lib, symbol, std::string(kColours[k - 1]) + " symbol", P::Piece, 2,
                       {{1, 1, "Two halves"}, {2, 2, "Joined"}}, 150, 180, {0, 10});
    addAssembly(lib, symbol, row, art);
  }
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addClueProp(lib);
  addOpenings(lib);
  addGroundAndBox(lib);
  addAssemblies(lib);
}

}  // namespace level26
