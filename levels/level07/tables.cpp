// Level 7's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level07/level07.h"
#include "platform/symbols.h"

namespace level07 {

using flagtable::codeText;
using flagtable::Form;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// A clue card and an item holder beside it, as every clue view shows them.
std::vector<platform::Placement> clueView(const std::string& clue, const std::string& holder) {
  // The instance names "clue" and "holder" are the same in every view built here; only the symbols
  // differ. That works because each view has at most one of each.
  std::vector<platform::Placement> p = {place(clue, "clue", 170, 80)};
  // An empty holder name adds nothing, so the view then has the card alone. Callers with no item
  // to show beside the card rely on this test, as no symbol would be looked up for them.
  if (!holder.empty()) p.push_back(place(holder, "holder", 680, 300));
  return p;
}

// The master list of items: their flags, their names in the strip and their pictures all start
// from it. The counts 8 and 6 must match the receivers' sizes and the rules below. It is filled
// when the program's static objects are set up, so tables() may only be called for the first time
// after that.
const flagtable::ItemRows kItems = flagtable::items({
    flagtable::numberedItems("flower", 8, "Flower"),
    flagtable::numberedItems("diamond", 6, "Diamond"),
    {{"bag1", "Bag 1"}, {"bag2", "Bag 2"}, {"box1", "Box"}, {"wood1", "Wood"}, {"clue1", "Note"}},
});

// The three rooms come first, matching the room count of 3 in tables(). Hotspot numbers run on
// from 1 to 13 across the rooms, and each of the 13 zoom views is the target of exactly one
// hotspot. The four close-ups p8, p10, p14 and p18 have no hotspot; the inspect rows in tables()
// lead to them from an item instead.
std::vector<Scene> scenes() {
  // Only rooms and close-ups name their form; the zoom views leave it out and take the default.
  const Form R = Form::Room, C = Form::CloseUp;
  // The views that set a check flag are those that show a code on a wall: p5, p6, p12, p15 and p19
  // set check1, check2, check4, check6 and check8. The numbers between, and check9, are left for
  // the locks to set when solved, so a new flag must not reuse them. The note in p18 sets none,
  // although it carries half of the exit code. In p16 lock and curtain share the position 200, 84,
  // which lines them up because they have the same size.
  return {
      {.label = "p1",
       .form = R,
       .title = "Hall",
       .hotspots = {flagtable::roomSpot(1, "p4", "Flower box", Picture::FlowerPot),
                    flagtable::roomSpot(2, "p5", "Painting", Picture::Painting),
                    flagtable::roomSpot(3, "p13", "Table", Picture::Table),
                    flagtable::roomSpot(4, "p17", "Display case", Picture::Cabinet)},
       .clips = {place("Symbol96_22", "holder1", 400, 300)}},
      {.label = "p2",
       .form = R,
       .title = "Library",
       .hotspots = {flagtable::roomSpot(5, "p7", "Cabinet", Picture::Cabinet),
                    flagtable::roomSpot(6, "p9", "Wardrobe", Picture::Wardrobe),
                    flagtable::roomSpot(7, "p11", "Safe", Picture::Safe),
                    flagtable::roomSpot(8, "p15", "Poster", Picture::Poster),
                    flagtable::roomSpot(9, "p20", "Chest", Picture::Chest)},
       .clips = {place("Symbol98_24", "holder2", 440, 300)}},
      {.label = "p3",
       .form = R,
       .title = "Study",
       .hotspots = {flagtable::roomSpot(10, "p6", "Mirror", Picture::Mirror),
                    flagtable::roomSpot(11, "p12", "Notice board", Picture::Board),
                    flagtable::roomSpot(12, "p16", "Exit door", Picture::Door),
                    flagtable::roomSpot(13, "p19", "Blackboard", Picture::Board)},
       .clips = {place("Symbol100_26", "holder3", 400, 300)}},
      {.label = "p4", .title = "Flower box", .clips = {place("zxc_8", "door1", 228, 84)}},
      {.label = "p5",
       .title = "Painting",
       .sets = {"check1"},
       .clips = clueView("Clue7_painting", "Symbol102_80")},
      {.label = "p6",
       .title = "Mirror",
       .sets = {"check2"},
       .clips = clueView("Clue7_mirror", "Symbol104_82")},
      {.label = "p7", .title = "Cabinet", .clips = {place("XVXCVXVXV_65", "cabinet", 200, 84)}},
      {.label = "p8", .form = C, .title = "The bag", .clips = {place("CBBB_98", "bag", 250, 96)}},
      {.label = "p9",
       .title = "Wardrobe",
       .clips = {place("XCVcopy5_71", "wardrobe", 290, 96), place("Symbol106_84", "holder", 680, 300)}},
      {.label = "p10", .form = C, .title = "The other bag", .clips = {place("XG_100", "bag", 250, 96)}},
      {.label = "p11", .title = "Safe", .clips = {place("VVVV_87", "safe", 200, 84)}},
      {.label = "p12",
       .title = "Notice board",
       .sets = {"check4"},
       .clips = clueView("Clue7_notice", "Symbol108_92")},
      {.label = "p13",
       .title = "Table",
       .clips = {place("ZCCC_68", "drawer", 290, 96), place("Symbol115_96", "holder", 140, 250)}},
      {.label = "p14", .form = C, .title = "The box", .clips = {place("CXCVVXV_102", "door1", 250, 96)}},
      {.label = "p15",
       .title = "Poster",
       .sets = {"check6"},
       .clips = clueView("Clue7_poster", "Symbol110_94")},
      // The cover stands over the exit lock and uncovers it as it plays.
      {.label = "p16",
       .title = "Exit door",
       .clips = {place("Symbol6copy9_73", "exitlock", 200, 84),
                 place("Symbol5copy14_105", "cover", 200, 84, 1, 1, 15)}},
      {.label = "p17", .title = "Display case", .clips = {place("CZXCC_18", "door1", 266, 84)}},
      {.label = "p18", .form = C, .title = "The note", .clips = {place("Clue7_note", "note", 170, 80)}},
      {.label = "p19", .title = "Blackboard", .sets = {"check8"}, .clips = clueView("Clue7_blackboard", "")},
      {.label = "p20", .title = "Chest", .clips = {place("Symbol2copy17_12", "chest", 250, 84)}},
  };
}

}  // namespace

// Everything is built on the first call and then kept, so the game clip, the root and addClips all
// read the same object by reference.
const flagtable::Tables& tables() {
  // Names must agree across the parts. Every check, hit and anim_played flag used by a view or
  // clip has to fall within the lists here: nine, two and three of them. Each rule repeats what a
  // receiver in clips.cpp takes, such as wood1 for p14. The inspect and close rows pair the same
  // item with the same close-up, so bag1 stands with p8 in both. The walkthrough prints its codes
  // from the constants, but its order of steps and its diamond numbers are plain text and must be
  // edited by hand when a reward moves.
  static const flagtable::Tables t =
      flagtable::withBacks(
          {
              .flags = flagtable::joined({flagtable::itemFlags(kItems),
                                          flagtable::numbered("check", 9),
                                          {"hit1", "hit2"},
                                          flagtable::numbered("anim_played", 3)}),
              .scenes = scenes(),
              .rooms = 3,
              .rules = {flagtable::setRule("p4", "flower", 8), flagtable::itemRule("p14", "wood1"),
                        flagtable::setRule("p17", "diamond", 6)},
              .inspect = {{"bag1", "p8"}, {"bag2", "p10"}, {"box1", "p14"}, {"clue1", "p18"}},
              .closeRows = {{"p18", "", ""},
                            {"p8", "diamond3_taken", "bag1"},
                            {"p10", "diamond4_taken", "bag2"},
                            {"p14", "diamond5_taken", "box1"}},
              .itemNames = flagtable::itemNames(kItems),
              .title = "Level 7: flowers, diamonds and a locked door",
              .instructions = flagtable::instructions(
                  {"Tap a bag, the box or the note in the strip to look inside.",
                   "The codes are on the walls. Open the exit door's lock to escape!"}),
              .walkthrough =
                  {
                      "1. Take the flowers: Hall, Library, Study, Painting, Mirror,",
                      "   Wardrobe, Notice board, Poster (eight in all).",
                      "2. Hall, Flower box: drop the eight flowers -> diamond 1.",
                      "3. Painting " + codeText(kCabinetFirst) + ", Mirror " + codeText(kCabinetSecond) +
                          ": Library, Cabinet " + codeText(kCabinetCode, " ") + " -> diamond 2.",
                      "4. Hall, Table: take the bag, open the drawer -> box.",
                      "5. Library, Wardrobe: open it -> the other bag.",
                      "6. Tap each bag in the strip: take its diamond (3, 4), close.",
                      "7. Notice board: Chest " + codeText(kChestCode, " ") + " -> wood.",
                      "8. Tap the box; drop the wood in it -> diamond 5. Close.",
                      "9. Poster: Safe " + codeText(kSafeCode, " ") + " -> diamond 6.",
                      "10. Hall, Display case: drop the six diamonds -> note.",
                      "11. Blackboard " + codeText(kExitFirst) + ", the note " + codeText(kExitSecond) +
                          ": Study, Exit door.",
                      "12. Exit door lock: " + codeText(kExitCode, " ") + ". Well done!",
                      "   (A dial past its number? Step back and return.)",
                  },
              .setting = platform::settings::kHall,
              .roomSettings = {{"p2", platform::settings::kLibrary}, {"p3", platform::settings::kStudy}},
          });
  return t;
}

}  // namespace level07
