// Level 9's props: the openable cabinet and four-latch case, the item holders,
// the targets, the wood and the chest that take items in two stages, the bone
// rack and the cup that fill up, and the crown stand that ends the level.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

// A second drop area, named for a later stage's rule.
void addDropArea(platform::Library& lib, PropArt& a, const std::string& symbol, const std::string& name) {
  Look area = platform::label(a.look.w, a.look.h, "");
  area.centred = a.look.centred;
  lib.add(symbol + "." + name, platform::shapeSymbol(area));
  a.extra.push_back(platform::place(symbol + "." + name, name, 0, 0, 1, INT_MAX, 1));
}

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

void addOpenables(platform::Library& lib) {
  addOpenable(lib, "Symbol2copy13_272",
              {.flag = "open1", .release = 13, .rest = 14, .item = 7, .itemFlag = "skull_taken4"},
              told(lib, "Symbol2copy13_272",
                   {"Cabinet",
                    P::Cabinet,
                    14,
                    {{1, 1, "Closed. Tap to open it."}, {2, 13, "Opening..."}, {14, 14, "Open."}}}));
  // Four latches, one per tap; it shows closed again on every visit.
  addOpenable(lib, "sprite9copy2_274",
              {.stages = {{8, 9, ""}, {17, 18, ""}, {26, 27, ""}, {34, 35, "open2"}}},
              told(lib, "sprite9copy2_274",
                   {"Four-latch case",
                    P::Crate,
                    35,
                    {{1, 1, "Four latches, all shut. Tap the case."},
                     {2, 8, "Click..."},
                     {9, 9, "One latch open. Tap again."},
                     {10, 17, "Click..."},
                     {18, 18, "Two latches open. Tap again."},
                     {19, 26, "Click..."},
                     {27, 27, "Three latches open. Tap again."},
                     {28, 34, "Click..."},
                     {35, 35, "All four open: something unlocked in the trunk."}}}));
  addItemHolder(lib, "wtey_45", {.item = 13, .flag = "piece_taken"},
                told(lib, "wtey_45", {"Basket", P::Basket, 1, {}, 240, 160, {0, 10}}));
  addItemHolder(lib, "yaeyeu_304", {.item = 11, .flag = "ciggar_taken"},
                told(lib, "yaeyeu_304", {"Cigarette case", P::Box, 1, {}, 240, 160, {0, 10}}));
}

void addTargets(platform::Library& lib) {
  addTarget(
      lib, "st_20",
      {.flag = "firetorch_hitted", .release = 159, .rest = 160, .item = 12, .itemFlag = "button_taken1"},
      withHit(told(lib, "st_20",
                   {"Snake",
                    P::Snake,
                    160,
                    {{1, 1, "A snake guards something. It fears fire."},
                     {2, 159, "The snake slithers away..."},
                     {160, 160, "It left a button behind."}}}),
              "fhit"));
  addTarget(lib, "eaeryu_255",
            {.flag = "piece_hitted", .release = 48, .rest = 49, .item = 14, .itemFlag = "button_taken2"},
            withHit(told(lib, "eaeryu_255",
                         {"Statue",
                          P::Statue,
                          49,
                          {{1, 1, "A piece is missing from its base."},
                           {2, 48, "The piece fits; the base turns..."},
                           {49, 49, "A button was inside."}}}),
                    "phit"));
  addTarget(
      lib, "zczscszczsczsc_436",
      {.flag = "key_hitted", .release = 32, .rest = 33, .item = 24, .itemFlag = "crown_taken"},
      withHit(told(lib, "zczscszczsczsc_436",
                   {"Jewel Box",
                    P::Chest,
                    33,
                    {{1, 1, "Locked. It needs a key."}, {2, 32, "Unlocking..."}, {33, 33, "A crown!"}}}),
              "khit"));
  // The exit: the lock stays on from frame 2 to the score scene "cong".
  PropArt stand = withHit(told(lib, "tuscopy_422",
                               {"Crown stand",
                                P::Altar,
                                75,
                                {{1, 1, "An empty stand, shaped for a crown."},
                                 {2, 75, "The crown is home. The door opens..."}}}),
                          "chit");
  // Home, the crown stands on top of it.
  lib.add("tuscopy_422.crown", stillShape(platform::pictured(
                                   platform::look(platform::LookKind::Shape, 90, 70, "", true), P::Crown)));
  stand.extra.push_back(platform::place("tuscopy_422.crown", "crown", 0, -96, 2, 75));
  addTarget(lib, "tuscopy_422",
            {.flag = "crown_hitted", .rest = 75, .exit = true, .endScene = "cong", .holdLock = true}, stand);
}

void addWood(platform::Library& lib) {
  PropArt wood = withHit(told(lib, "ryqaeucopy_428",
                              {"Wood",
                               P::Plank,
                               82,
                               {{1, 1, "Dry wood. Oil would help it burn."},
                                {2, 55, "Soaking it in oil..."},
                                {56, 56, "Oiled. Now something to light it."},
                                {57, 81, "It catches fire..."},
                                {82, 82, "A fire torch!"}}}),
                         "ohit");
  addDropArea(lib, wood, "ryqaeucopy_428", "chit");
  addStaged(lib, "ryqaeucopy_428",
            {.steps = {{"oilcan_hitted", 2, 55, 56, "a2"}, {"ciggar_hitted", 57, 81, 82}},
             .item = 23,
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
  const Part parts[] = {{"Symbol13_407", "diamond_hitted1", 13, 14, 17},
                        {"vhdfgdf_409", "diamond_hitted2", 15, 16, 20},
                        {"vhdfgdfcopy2_411", "diamond_hitted3", 14, 15, 19}};
  PropArt chest = withHit(told(lib, "_6071935282copy_403",
                               {"Chest",
                                P::Chest,
                                25,
                                {{1, 1, "Closed. Tap to open it."},
                                 {2, 17, "Opening..."},
                                 {18, 18, "Three hollows for diamonds."},
                                 {19, 24, "The bottom slides away..."},
                                 {25, 25, "A key lies underneath."}},
                                320,
                                220,
                                {0, -30}}),
                          "dhit");
  for (int k = 0; k < 3; ++k) {
    const Part& p = parts[k];
    addSlot(lib, p.symbol, p.flag, p.release, p.rest, item(p.item));
    chest.extra.push_back(
        platform::place(p.symbol, "d" + std::to_string(k + 1), -80 + 80 * k, 30, 18, 25, 3));
  }
  addStaged(lib, "_6071935282copy_403",
            {.steps = {{.flag = "open3", .lockOn = 2, .lockOff = 17, .rest = 18, .label = "a2", .tap = true},
                       {"alldiamond_hitted", 19, 24, 25}},
             .item = 21,
             .itemFlag = "key_taken"},
            chest);
}

void addCounters(platform::Library& lib) {
  // A part shows its item from the moment it is filled; which button went in is not kept, so a plain one
  // shows.
  addSlot(lib, "BonePart", "", 2, 3, item(1));
  addSlot(lib, "ButtonPart", "", 2, 3, item(25));
  addItemSet(
      lib, "rhaet_293",
      {.partSymbol = "BonePart",
       .parts = {{-105, 40}, {-35, 40}, {35, 40}, {105, 40}},
       .partFlags = "bone_hitted",
       .partFull = 3,
       .complete = "allbone_hitted",
       .release = 12,
       .rest = 13,
       .item = 9,
       .itemFlag = "oilcan_taken",
       .hit = {-150, -90, 300, 70}},
      told(lib, "rhaet_293",
           {"Bone rack",
            P::Shelf,
            13,
            {{1, 1, "Four pegs for bones."}, {2, 12, "The rack swings open..."}, {13, 13, "An oil can!"}},
            340,
            220,
            {0, -40}}));
  addItemSet(lib, "yae5u_259",
             {.partSymbol = "ButtonPart",
              .parts = {{-70, 40}, {0, 40}, {70, 40}},
              .partFlags = "button_hitted",
              .partFull = 3,
              .complete = "allbutton_hitted",
              .release = 9,
              .rest = 10,
              .item = 16,
              .itemFlag = "cluepaper_taken",
              .hit = {-140, -90, 280, 70}},
             told(lib, "yae5u_259",
                  {"Cup",
                   P::Cup,
                   10,
                   {{1, 1, "Three holes for buttons."}, {2, 9, "The cup tips over..."}, {10, 10, "A paper!"}},
                   320,
                   220,
                   {0, -40}}));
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
