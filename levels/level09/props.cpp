// Level 9's props: the openable cabinet and four-latch case, the item holders,
// the targets, the wood and the chest that take items in two stages, the bone
// rack and the cup that fill up, and the crown stand that ends the level.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using namespace engine;

namespace {

using P = platform::Picture;

void addOpenables(platform::Library& lib) {
  // Frame 14 ends the animation in the options, in the told() call and in the last caption, so a
  // new length has to reach all three. The skull inside is the one the green stand takes.
  addOpenable(lib, "Symbol2copy13_272",
              {.flag = "open1", .release = 13, .rest = 14, .item = kSkull4, .itemFlag = "skull_taken4"},
              told(lib, "Symbol2copy13_272", "Cabinet", P::Cabinet, 14,
                   {{1, 1, "Closed. Tap to open it."}, {2, 13, "Opening..."}, {14, 14, "Open."}}));
  // Four latches, one per tap; it shows closed again on every visit.
  addOpenable(lib, "sprite9copy2_274",
              {.stages = {{8, 9, ""}, {17, 18, ""}, {26, 27, ""}, {34, 35, "open2"}}},
              told(lib, "sprite9copy2_274", "Four-latch case", P::Crate, 35,
                   {{1, 1, "Four latches, all shut. Tap the case."},
                    {2, 8, "Click..."},
                    {9, 9, "One latch open. Tap again."},
                    {10, 17, "Click..."},
                    {18, 18, "Two latches open. Tap again."},
                    {19, 26, "Click..."},
                    {27, 27, "Three latches open. Tap again."},
                    {28, 34, "Click..."},
                    {35, 35, "All four open: something unlocked in the trunk."}}));
  // Both items feed later rules: the piece completes the statue's base and the cigarette lights
  // the oiled wood.
  addToldHolders(
      lib, tables().items,
      {{.symbol = "wtey_45", .item = kPiece, .caption = "Basket", .picture = P::Basket},
       {.symbol = "yaeyeu_304", .item = kCigarette, .caption = "Cigarette case", .picture = P::Box}},
      {.total = 1, .w = 240, .h = 160, .reward = {0, 10}});
}

void addTargets(platform::Library& lib) {
  // Each hit name and flag pairs with an entry in rules(): the fire torch dropped on "fhit" sets
  // "firetorch_hitted", the flag the snake is keyed on. Rename them on both sides or the drop no
  // longer reaches its target.
  addToldTargets(lib, tables().items,
                 {{.symbol = "st_20",
                   .caption = "Snake",
                   .picture = P::Snake,
                   .flag = "firetorch_hitted",
                   .release = 159,
                   .reward = kButton1,
                   .before = "A snake guards something. It fears fire.",
                   .during = "The snake slithers away...",
                   .after = "It left a button behind.",
                   .hit = "fhit"},
                  {.symbol = "eaeryu_255",
                   .caption = "Statue",
                   .picture = P::Statue,
                   .flag = "piece_hitted",
                   .release = 48,
                   .reward = kButton2,
                   .before = "A piece is missing from its base.",
                   .during = "The piece fits; the base turns...",
                   .after = "A button was inside.",
                   .hit = "phit"},
                  {.symbol = "zczscszczsczsc_436",
                   .caption = "Jewel Box",
                   .picture = P::Chest,
                   .flag = "key_hitted",
                   .release = 32,
                   .reward = kCrown,
                   .before = "Locked. It needs a key.",
                   .during = "Unlocking...",
                   .after = "A crown!",
                   .hit = "khit"}});
  // The exit: the lock stays on from frame 2 to the score scene "cong".
  PropArt stand = withHit(
      told(lib, "tuscopy_422", "Crown stand", P::Altar, 75,
           {{1, 1, "An empty stand, shaped for a crown."}, {2, 75, "The crown is home. The door opens..."}}),
      "chit");
  // Home, the crown stands on top of it.
  lib.add("tuscopy_422.crown", stillShape(platform::pictured(
                                   platform::look(platform::LookKind::Shape, 90, 70, "", true), P::Crown)));
  // Shown from frame 2 to 75, so the stand is bare while it waits on frame 1. The crown has to be
  // added before the stand is handed to addTarget below.
  stand.extra.push_back(platform::place("tuscopy_422.crown", "crown", 0, -96, 2, 75));
  // The end scene is found by the label "cong", which scenes() gives to frame 73.
  addTarget(lib, "tuscopy_422",
            {.flag = "crown_hitted", .rest = 75, .exit = true, .endScene = "cong", .holdLock = true}, stand);
}

void addWood(platform::Library& lib) {
  // There are two hit names because two items land here, the oil can on "ohit" and the cigarette
  // on "chit". The crown stand uses "chit" as well; the rules tell the two apart by scene and clip
  // name.
  PropArt wood = withHits(lib,
                          told(lib, "ryqaeucopy_428", "Wood", P::Plank, 82,
                               {{1, 1, "Dry wood. Oil would help it burn."},
                                {2, 55, "Soaking it in oil..."},
                                {56, 56, "Oiled. Now something to light it."},
                                {57, 81, "It catches fire..."},
                                {82, 82, "A fire torch!"}}),
                          "ryqaeucopy_428", {"ohit", "chit"});
  // The oil plays 2 to 55 and rests on 56, then the fire plays 57 to 81 and rests on 82. The
  // cigarette's rule asks for label "a2" and plays from 57, so moving these frames or the label
  // means changing that rule too.
  addStaged(lib, "ryqaeucopy_428",
            {.steps = {{.flag = "oilcan_hitted", .lockOn = 2, .lockOff = 55, .rest = 56, .label = "a2"},
                       {.flag = "ciggar_hitted", .lockOn = 57, .lockOff = 81, .rest = 82}},
             .item = kFireTorch,
             .itemFlag = "firetorch_taken"},
            wood);
}

void addChest(platform::Library& lib) {
  // Each diamond has its own part, shown from the moment it drops in.
  struct Part {
    const char* symbol;
    const char* flag;
    int release, rest, item;
  };
  // The order is by slot, not by diamond number: the second slot takes kDiamond3 and the third
  // kDiamond2. The diamonds rule pairs its items with d1 to d3 in this same order, so both lists
  // must change together.
  const Part parts[] = {
      {.symbol = "Symbol13_407", .flag = "diamond_hitted1", .release = 13, .rest = 14, .item = kDiamond1},
      {.symbol = "vhdfgdf_409", .flag = "diamond_hitted2", .release = 15, .rest = 16, .item = kDiamond3},
      {.symbol = "vhdfgdfcopy2_411",
       .flag = "diamond_hitted3",
       .release = 14,
       .rest = 15,
       .item = kDiamond2}};
  PropArt chest = withHit(told(lib, "_6071935282copy_403", "Chest", P::Chest, 25,
                               {{1, 1, "Closed. Tap to open it."},
                                {2, 17, "Opening..."},
                                {18, 18, "Three hollows for diamonds."},
                                {19, 24, "The bottom slides away..."},
                                {25, 25, "A key lies underneath."}},
                               320, 220, {0, -30}),
                          "dhit");
  for (int k = 0; k < 3; ++k) {
    const Part& p = parts[k];
    addSlot(lib, p.symbol, p.flag, p.release, p.rest, itemOf(tables().items, p.item));
    // For k = 0, 1, 2 the names are d1, d2, d3 and x is -80, 0, 80. The parts exist from frame 18,
    // where the open chest rests, so none shows while it is closed or opening.
    chest.extra.push_back(
        platform::place(p.symbol, "d" + std::to_string(k + 1), -80 + 80 * k, 30, 18, 25, 3));
  }
  // The tap plays 2 to 17 and rests on 18 under "a2", the label the diamonds rule requires, so the
  // diamonds have to wait for an open chest. The second stage hangs on "alldiamond_hitted", the
  // completion flag of that rule, and yields the key for the jewel box.
  addStaged(lib, "_6071935282copy_403",
            {.steps = {{.flag = "open3", .lockOn = 2, .lockOff = 17, .rest = 18, .label = "a2", .tap = true},
                       {.flag = "alldiamond_hitted", .lockOn = 19, .lockOff = 24, .rest = 25}},
             .item = kKey,
             .itemFlag = "key_taken"},
            chest);
}

void addCounters(platform::Library& lib) {
  // A part shows its item from the moment it is filled; which button went in is not kept, so a plain one
  // shows.
  addSlot(lib, "BonePart", "", 2, 3, itemOf(tables().items, kBone1));
  addSlot(lib, "ButtonPart", "", 2, 3, itemOf(tables().items, kButton4));
  // The four pegs stand 70 apart around the centre and answer to b1 to b4 in the bone rule. That
  // rule and this set must name the same flags, "bone_hitted" for the parts and "allbone_hitted"
  // for the whole.
  addItemSet(
      lib, "rhaet_293",
      {.partSymbol = "BonePart",
       .parts = {{-105, 40}, {-35, 40}, {35, 40}, {105, 40}},
       .partFlags = "bone_hitted",
       .partFull = 3,
       .complete = "allbone_hitted",
       .release = 12,
       .rest = 13,
       .item = kOilCan,
       .itemFlag = "oilcan_taken",
       .hit = {-150, -90, 300, 70}},
      told(lib, "rhaet_293", "Bone rack", P::Shelf, 13,
           {{1, 1, "Four pegs for bones."}, {2, 12, "The rack swings open..."}, {13, 13, "An oil can!"}}, 340,
           220, {0, -40}));
  // The same scheme with three holes, for the three buttons its rule lists. The paper it yields
  // opens the close-up with the desk's code, so the desk depends on this set.
  addItemSet(lib, "yae5u_259",
             {.partSymbol = "ButtonPart",
              .parts = {{-70, 40}, {0, 40}, {70, 40}},
              .partFlags = "button_hitted",
              .partFull = 3,
              .complete = "allbutton_hitted",
              .release = 9,
              .rest = 10,
              .item = kCluePaper1,
              .itemFlag = "cluepaper_taken",
              .hit = {-140, -90, 280, 70}},
             told(lib, "yae5u_259", "Cup", P::Cup, 10,
                  {{1, 1, "Three holes for buttons."}, {2, 9, "The cup tips over..."}, {10, 10, "A paper!"}},
                  320, 220, {0, -40}));
}

}  // namespace

void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addWood(lib);
  addChest(lib);
  addCounters(lib);
}

}  // namespace level09
