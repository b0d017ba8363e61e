// Level 7's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "levels/level07/level07.h"
#include "platform/symbols.h"

namespace level07 {

using flagtable::Form;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// A clue card and an item holder beside it, as every clue view shows them.
std::vector<platform::Placement> clueView(const std::string& clue, const std::string& holder) {
  std::vector<platform::Placement> p = {place(clue, "clue", 170, 80)};
  if (!holder.empty()) p.push_back(place(holder, "holder", 680, 300));
  return p;
}

std::vector<std::string> flags() {
  std::vector<std::string> items;
  for (int k = 1; k <= 8; ++k) items.push_back("flower" + std::to_string(k));
  for (int k = 1; k <= 6; ++k) items.push_back("diamond" + std::to_string(k));
  for (auto* n : {"bag1", "bag2", "box1", "wood1", "clue1"}) items.push_back(n);
  std::vector<std::string> f;
  for (auto& i : items) f.push_back(i + "_taken");
  for (auto& i : items) f.push_back(i + "_hitted");
  for (int k = 1; k <= 9; ++k) f.push_back("check" + std::to_string(k));
  for (auto* n : {"hit1", "hit2", "anim_played1", "anim_played2", "anim_played3"}) f.push_back(n);
  return f;
}

std::vector<Scene> scenes() {
  const Form R = Form::Room, Z = Form::Zoom, C = Form::CloseUp;
  return {
      {"p1",
       R,
       "Hall",
       {flagtable::gridSpot(1, "p4", 0, 0, "Flower box", Picture::FlowerPot),
        flagtable::gridSpot(2, "p5", 1, 0, "Painting", Picture::Painting),
        flagtable::gridSpot(3, "p13", 2, 0, "Table", Picture::Table),
        flagtable::gridSpot(4, "p17", 3, 0, "Display case", Picture::Cabinet)},
       {},
       {place("Symbol96_22", "holder1", 400, 300)}},
      {"p2",
       R,
       "Library",
       {flagtable::gridSpot(5, "p7", 0, 0, "Cabinet", Picture::Cabinet),
        flagtable::gridSpot(6, "p9", 1, 0, "Wardrobe", Picture::Wardrobe),
        flagtable::gridSpot(7, "p11", 2, 0, "Safe", Picture::Safe),
        flagtable::gridSpot(8, "p15", 3, 0, "Poster", Picture::Poster),
        flagtable::gridSpot(9, "p20", 0, 1, "Chest", Picture::Chest)},
       {},
       {place("Symbol98_24", "holder2", 440, 300)}},
      {"p3",
       R,
       "Study",
       {flagtable::gridSpot(10, "p6", 0, 0, "Mirror", Picture::Mirror),
        flagtable::gridSpot(11, "p12", 1, 0, "Notice board", Picture::Board),
        flagtable::gridSpot(12, "p16", 2, 0, "Exit door", Picture::Door),
        flagtable::gridSpot(13, "p19", 3, 0, "Blackboard", Picture::Board)},
       {},
       {place("Symbol100_26", "holder3", 400, 300)}},
      {"p4", Z, "Flower box", {}, {}, {place("zxc_8", "door1", 228, 84)}},
      {"p5", Z, "Painting", {}, {"check1"}, clueView("Clue7_painting", "Symbol102_80")},
      {"p6", Z, "Mirror", {}, {"check2"}, clueView("Clue7_mirror", "Symbol104_82")},
      {"p7", Z, "Cabinet", {}, {}, {place("XVXCVXVXV_65", "cabinet", 200, 84)}},
      {"p8", C, "The bag", {}, {}, {place("CBBB_98", "bag", 250, 96)}},
      {"p9",
       Z,
       "Wardrobe",
       {},
       {},
       {place("XCVcopy5_71", "wardrobe", 290, 96), place("Symbol106_84", "holder", 680, 300)}},
      {"p10", C, "The other bag", {}, {}, {place("XG_100", "bag", 250, 96)}},
      {"p11", Z, "Safe", {}, {}, {place("VVVV_87", "safe", 200, 84)}},
      {"p12", Z, "Notice board", {}, {"check4"}, clueView("Clue7_notice", "Symbol108_92")},
      {"p13",
       Z,
       "Table",
       {},
       {},
       {place("ZCCC_68", "drawer", 290, 96), place("Symbol115_96", "holder", 140, 250)}},
      {"p14", C, "The box", {}, {}, {place("CXCVVXV_102", "door1", 250, 96)}},
      {"p15", Z, "Poster", {}, {"check6"}, clueView("Clue7_poster", "Symbol110_94")},
      // The cover stands over the exit lock and uncovers it as it plays.
      {"p16",
       Z,
       "Exit door",
       {},
       {},
       {place("Symbol6copy9_73", "exitlock", 200, 84),
        place("Symbol5copy14_105", "cover", 200, 84, 1, 1, 15)}},
      {"p17", Z, "Display case", {}, {}, {place("CZXCC_18", "door1", 266, 84)}},
      {"p18", C, "The note", {}, {}, {place("Clue7_note", "note", 170, 80)}},
      {"p19", Z, "Blackboard", {}, {"check8"}, clueView("Clue7_blackboard", "")},
      {"p20", Z, "Chest", {}, {}, {place("Symbol2copy17_12", "chest", 250, 84)}},
  };
}

flagtable::Tables make() {
  flagtable::Tables t;
  t.setting = platform::settings::kHall;
  t.roomSettings = {{"p2", platform::settings::kLibrary}, {"p3", platform::settings::kStudy}};
  t.flags = flags();
  t.scenes = scenes();
  t.rooms = 3;
  for (auto* z : {"p4", "p5", "p13", "p17"}) t.back[z] = "p1";
  for (auto* z : {"p7", "p9", "p11", "p15", "p20"}) t.back[z] = "p2";
  for (auto* z : {"p6", "p12", "p16", "p19"}) t.back[z] = "p3";
  t.rules = {{"p4", "flower", 8, ""}, {"p14", "wood1", 0, ""}, {"p17", "diamond", 6, ""}};
  t.inspect = {{"bag1", "p8"}, {"bag2", "p10"}, {"box1", "p14"}, {"clue1", "p18"}};
  t.closeRows = {{"p18", "", ""},
                 {"p8", "diamond3_taken", "bag1"},
                 {"p10", "diamond4_taken", "bag2"},
                 {"p14", "diamond5_taken", "box1"}};
  for (int k = 1; k <= 8; ++k) t.itemNames["flower" + std::to_string(k)] = "Flower " + std::to_string(k);
  for (int k = 1; k <= 6; ++k) t.itemNames["diamond" + std::to_string(k)] = "Diamond " + std::to_string(k);
  t.itemNames["bag1"] = "Bag 1";
  t.itemNames["bag2"] = "Bag 2";
  t.itemNames["box1"] = "Box";
  t.itemNames["wood1"] = "Wood";
  t.itemNames["clue1"] = "Note";
  t.title = "Level 7: flowers, diamonds and a locked door";
  t.instructions =
      flagtable::instructions({"Tap a bag, the box or the note in the strip to look inside.",
                               "The codes are on the walls. Open the exit door's lock to escape!"});
  t.walkthrough = {
      "1. Take the flowers: Hall, Library, Study, Painting, Mirror,",
      "   Wardrobe, Notice board, Poster (eight in all).",
      "2. Hall, Flower box: drop the eight flowers -> diamond 1.",
      "3. Painting 2 - 3, Mirror 4 - 5: Library, Cabinet 2 3 4 5 -> diamond 2.",
      "4. Hall, Table: take the bag, open the drawer -> box.",
      "5. Library, Wardrobe: open it -> the other bag.",
      "6. Tap each bag in the strip: take its diamond (3, 4), close.",
      "7. Notice board: Chest 9 10 6 -> wood.",
      "8. Tap the box; drop the wood in it -> diamond 5. Close.",
      "9. Poster: Safe 8 7 6 3 -> diamond 6.",
      "10. Hall, Display case: drop the six diamonds -> note.",
      "11. Blackboard 6 - 9, the note 19 - 8: Study, Exit door.",
      "12. Exit door lock: 6 9 19 8. Well done!",
      "   (A dial past its number? Step back and return.)",
  };
  return t;
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t = make();
  return t;
}

}  // namespace level07
