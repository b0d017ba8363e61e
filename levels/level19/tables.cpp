// Level 19's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "levels/level19/level19.h"
#include "platform/symbols.h"

namespace level19 {

using flagtable::Form;
using flagtable::Scene;
using platform::place;

namespace {

using P = platform::Picture;

std::vector<std::string> flags() {
  std::vector<std::string> f;
  auto family = [&](const std::string& prefix, int n, const std::string& suffix) {
    for (int k = 1; k <= n; ++k) f.push_back(prefix + std::to_string(k) + suffix);
  };
  family("piece", 8, "_taken");
  family("stone", 5, "_taken");
  for (auto* n : {"axe_taken", "key1_taken", "clue1_taken", "pot1_taken"}) f.push_back(n);
  family("piece", 9, "_hitted");
  family("stone", 5, "_hitted");
  for (auto* n : {"axe_hitted", "key1_hitted", "clue1_hitted", "pot1_hitted"}) f.push_back(n);
  family("check", 12, "");
  family("anim_played", 2, "");
  return f;
}

std::vector<Scene> scenes() {
  const Form R = Form::Room, Z = Form::Zoom, C = Form::CloseUp;
  return {
      {"p1",
       R,
       "Hall",
       {flagtable::gridSpot(1, "p8", 0, 0, "Cupboard", P::Cupboard),
        flagtable::gridSpot(2, "p9", 1, 0, "Painting", P::Painting),
        flagtable::gridSpot(6, "p19", 2, 0, "Picture frame", P::Puzzle),
        flagtable::gridSpot(4, "p15", 3, 0, "Safe", P::Safe),
        flagtable::gridSpot(5, "p18", 0, 1, "Shelf", P::Shelf),
        flagtable::gridSpot(3, "p13", 1, 1, "Chest", P::Chest),
        flagtable::gridSpot(7, "p21", 3, 1, "Exit door", P::Door)},
       {},
       {place("xvz172_58", "xvz172_58", 400, 260), place("xvz176_6", "xvz176_6", 420, 250)}},
      {"p2",
       R,
       "Study",
       {flagtable::gridSpot(8, "p4", 0, 0, "Poster", P::Poster),
        flagtable::gridSpot(9, "p6", 2, 0, "Altar", P::Altar),
        flagtable::gridSpot(12, "p12", 3, 0, "Notice board", P::Board),
        flagtable::gridSpot(10, "p10", 1, 1, "Desk", P::Desk),
        flagtable::gridSpot(11, "p11", 3, 1, "Crate", P::Crate)},
       {},
       {place("Symbol136_20", "lamp", 400, 300), place("xvz177_74", "rug", 100, 300)}},
      {"p3",
       R,
       "Workshop",
       {flagtable::gridSpot(13, "p5", 0, 0, "Tile board", P::Tile),
        flagtable::gridSpot(14, "p7", 2, 0, "Blackboard", P::Board),
        flagtable::gridSpot(15, "p14", 1, 1, "Calendar", P::Poster),
        flagtable::gridSpot(16, "p20", 3, 1, "Cabinet", P::Cabinet)},
       {},
       {place("xvz157_50", "toolbox", 400, 300), place("kmc150_49", "window_hit", 560, 60),
        place("xvz88_72", "fan", 100, 300)}},
      {"p4",
       Z,
       "Poster",
       {},
       {"check1"},
       {place("Poster19", "poster", 120, 95), place("Symbol121_45", "holder1", 600, 220)}},
      {"p5", Z, "Tile board", {}, {}, {place("Symbol1copy22_107", "tiles", 200, 55)}},
      {"p6", Z, "Altar", {}, {}, {place("CC_87", "door1", 250, 60)}},
      {"p7",
       Z,
       "Blackboard",
       {},
       {"check3"},
       {place("Blackboard19", "blackboard", 100, 95), place("Symbol123_47", "holder2", 600, 220)}},
      {"p8", Z, "Cupboard", {}, {}, {place("zxvcv_18", "counter", 200, 60)}},
      {"p9",
       Z,
       "Painting",
       {},
       {"check5"},
       {place("Painting19", "painting", 100, 95), place("Symbol125_103", "holder3", 620, 230)}},
      {"p10", Z, "Desk", {}, {}, {place("Symbol8copy9_94", "drawer", 200, 95)}},
      {"p11", Z, "Crate", {}, {}, {place("zxcz_101", "door1", 250, 60)}},
      {"p12",
       Z,
       "Notice board",
       {},
       {"check7"},
       {place("Notice19", "notice", 100, 95), place("Symbol127_105", "holder4", 620, 230)}},
      {"p13", Z, "Chest", {}, {}, {place("zcx_29", "chest", 130, 95)}},
      {"p14",
       Z,
       "Calendar",
       {},
       {"check9"},
       {place("Calendar19", "calendar", 100, 95), place("Symbol129_138", "holder5", 620, 230)}},
      {"p15", Z, "Safe", {}, {}, {place("zcxZACZ_33", "safe", 200, 95)}},
      {"p16", C, "The pot", {}, {"check1"}, {place("cxvv_144", "pot", 250, 60)}},
      {"p17", C, "The note", {}, {}, {place("Note19", "note", 200, 90)}},
      {"p18",
       Z,
       "Shelf",
       {},
       {},
       {place("Shelf19", "shelf", 150, 250), place("Symbol146_140", "holder6", 280, 200),
        place("Symbol149_142", "holder7", 520, 200)}},
      {"p19",
       Z,
       "Picture frame",
       {},
       {},
       {place("Symbol9copy6_8", "door1", 60, 55), place("Symbol11copy3_135", "lockbox", 440, 95)}},
      {"p20",
       Z,
       "Cabinet",
       {},
       {},
       {place("cbxzc_36", "cabinet", 400, 95), place("Symbol11copy2_146", "curtain", 80, 55)}},
      {"p21", Z, "Exit door", {}, {}, {place("ghgfhxcvx_42", "door1", 300, 50)}},
  };
}

flagtable::Tables make() {
  flagtable::Tables t;
  t.setting = platform::settings::kHall;
  t.roomSettings = {{"p2", platform::settings::kStudy}, {"p3", platform::settings::kWorkshop}};
  t.flags = flags();
  t.scenes = scenes();
  t.rooms = 3;
  for (auto* z : {"p8", "p9", "p13", "p15", "p18", "p19", "p21"}) t.back[z] = "p1";
  for (auto* z : {"p4", "p6", "p10", "p11", "p12"}) t.back[z] = "p2";
  for (auto* z : {"p5", "p7", "p14", "p20"}) t.back[z] = "p3";
  t.rules = {{"p6", "stone", 5, ""},
             {"p11", "axe", 0, ""},
             {"p19", "piece", 8, "piece9_hitted"},
             {"p21", "key1", 0, ""}};
  t.inspect = {{"clue1", "p17"}, {"pot1", "p16"}};
  t.closeRows = {{"p16", "piece7_taken", "pot1"}, {"p17", "", ""}};
  for (int k = 1; k <= 5; ++k) t.itemNames["stone" + std::to_string(k)] = "Stone " + std::to_string(k);
  for (int k = 1; k <= 8; ++k) t.itemNames["piece" + std::to_string(k)] = "Piece " + std::to_string(k);
  t.itemNames["axe"] = "Axe";
  t.itemNames["key1"] = "Key";
  t.itemNames["clue1"] = "Note";
  t.itemNames["pot1"] = "Pot";
  t.title = "Level 19: three rooms, one way out";
  t.instructions = flagtable::instructions({"Tap the pot or the note in the strip to look at them.",
                                            "Clues on the walls open the locks. Find the key and leave!"});
  t.walkthrough = {
      "1. Study: Poster (stone 1), Notice board (stone 4, code 7 3 2 8 3 7).",
      "2. Workshop: Blackboard (stone 2, clicks A3 B2 C5 D7),",
      "   Calendar (stone 5, code 7 4 9 2).",
      "3. Hall: Painting (stone 3, code 21 14 9 20), Shelf: take pot and note.",
      "4. Study, Altar: drop the five stones -> piece 2.",
      "5. Study, Desk: set 21 14 9 20 -> axe. Crate: drop the axe -> piece 4.",
      "6. Workshop, Tile board: swap tiles into A..L order -> piece 1.",
      "7. Hall, Cupboard: press A 3, B 2, C 5, D 7 times -> piece 3.",
      "   (Too many presses, or a dial past its number? Leave and come back.)",
      "8. Hall, Chest: 7 3 2 8 3 7 -> piece 5. Safe: 7 4 9 2 -> piece 6.",
      "9. Tap the pot in the strip: it tips over -> piece 7. Close.",
      "10. Tap the note: it reads 9 10 4. Workshop, Cabinet: 9 10 4 -> piece 8.",
      "11. Hall, Picture frame: drop the eight pieces; it shows 4 3 2 7.",
      "12. Set the lock box beside it to 4 3 2 7 -> key.",
      "13. Hall, Exit door: drop the key. Well done!",
  };
  return t;
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t = make();
  return t;
}

}  // namespace level19
