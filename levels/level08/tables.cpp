// Level 8's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "levels/level08/level08.h"
#include "platform/symbols.h"

namespace level08 {

using flagtable::Form;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// Items lie along the floor of a room or the bottom of a view.
platform::Placement floor(const std::string& holder, int slot) {
  return place(holder, holder, 160.0 + 160.0 * slot, 300);
}

std::vector<std::string> flags() {
  std::vector<std::string> items;
  auto family = [&](const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) items.push_back(prefix + std::to_string(k));
  };
  family("ball", 4);
  family("piece", 3);
  family("clue", 2);
  family("color", 5);
  for (auto* n : {"box1", "house1", "key1"}) items.push_back(n);
  family("dice", 4);
  std::vector<std::string> f;
  for (auto& i : items) f.push_back(i + "_taken");
  for (auto& i : items) f.push_back(i + "_hitted");
  for (int k = 1; k <= 5; ++k) f.push_back("check" + std::to_string(k));
  for (auto* n : {"seen1", "boxmcTaken", "anim_played1", "hit1", "hit2", "hit3"}) f.push_back(n);
  return f;
}

std::vector<Scene> scenes() {
  const Form R = Form::Room, Z = Form::Zoom, C = Form::CloseUp;
  return {
      {"p1",
       R,
       "Hall",
       {flagtable::gridSpot(1, "p4", 0, 0, "Shelf", Picture::Shelf),
        flagtable::gridSpot(2, "p7", 1, 0, "Ball rack", Picture::Rack),
        flagtable::gridSpot(3, "p15", 2, 0, "Doll house", Picture::House),
        flagtable::gridSpot(4, "p18", 3, 0, "Exit door", Picture::Door)},
       {},
       {floor("Symbol99_103", 1), floor("Symbol106_23", 3)}},
      {"p2",
       R,
       "Living room",
       {flagtable::gridSpot(5, "p5", 0, 0, "Cupboard", Picture::Cupboard),
        flagtable::gridSpot(6, "p10", 1, 0, "Desk", Picture::Desk),
        flagtable::gridSpot(7, "p13", 2, 0, "Safe", Picture::Safe)},
       {},
       {floor("Symbol122_27", 1), floor("holder_color1_taken", 3)}},
      {"p3",
       R,
       "Study",
       {flagtable::gridSpot(8, "p6", 0, 0, "Chest of drawers", Picture::Drawer),
        flagtable::gridSpot(9, "p12", 1, 0, "Empty frame", Picture::Painting),
        flagtable::gridSpot(10, "p14", 2, 0, "Puzzle frame", Picture::Puzzle),
        flagtable::gridSpot(11, "p17", 3, 0, "Big lock", Picture::Padlock)},
       {},
       {floor("holder_clue1_taken", 1), floor("Symbol107_83", 3)}},
      {"p4",
       Z,
       "Shelf",
       {},
       {},
       {place("xv_8", "shelfbox", 290, 96), place("holder_color2_taken", "holder_color2_taken", 140, 280),
        place("Symbol108_85", "Symbol108_85", 660, 280)}},
      {"p5",
       Z,
       "Cupboard",
       {},
       {},
       {place("Symbol1copy22_66", "cupboard", 290, 96),
        place("holder_color3_taken", "holder_color3_taken", 660, 280)}},
      {"p6",
       Z,
       "Chest of drawers",
       {},
       {},
       {place("Symbol98_89", "drawers", 290, 96),
        place("holder_color4_taken", "holder_color4_taken", 140, 280),
        place("Symbol110_105", "Symbol110_105", 660, 280), place("xcvcopy5_124", "clock", 60, 120)}},
      {"p7", Z, "Ball rack", {}, {}, {place("vxvv_11", "door1", 228, 84)}},
      {"p8", C, "The note", {}, {"check1"}, {place("Clue8_note", "note", 170, 80)}},
      {"p9", C, "Dice board", {}, {}, {place("Symbol126_112", "board6", 150, 48)}},
      {"p10", Z, "Desk", {}, {}, {place("Symbol1copy23_68", "drawer", 110, 84)}},
      {"p11", C, "The box", {}, {}, {place("Symbol13copy4_118", "door1", 228, 84)}},
      {"p12", Z, "Empty frame", {}, {}, {place("vzxcc_93", "door1", 150, 86)}},
      {"p13", Z, "Safe", {}, {}, {place("xvcvxv_100", "safe", 200, 84)}},
      {"p14", Z, "Puzzle frame", {}, {}, {place("zxcc_94", "door1", 266, 84)}},
      {"p15", Z, "Doll house", {}, {}, {place("zxxzzxc_17", "door1", 250, 96)}},
      {"p16", C, "The card", {}, {"check4"}, {place("Clue8_card", "card", 170, 80)}},
      {"p17", Z, "Big lock", {}, {}, {place("Symbol18copy2_74", "biglock", 50, 95)}},
      {"p18", Z, "Exit door", {}, {}, {place("ExitDoor8", "door1", 300, 50)}},
  };
}

flagtable::Tables make() {
  flagtable::Tables t;
  t.setting = platform::settings::kHouse;
  t.roomSettings = {{"p2", platform::settings::kLounge}, {"p3", platform::settings::kStudy}};
  t.flags = flags();
  t.scenes = scenes();
  t.rooms = 3;
  for (auto* z : {"p4", "p7", "p15", "p18"}) t.back[z] = "p1";
  for (auto* z : {"p5", "p10", "p13"}) t.back[z] = "p2";
  for (auto* z : {"p6", "p12", "p14", "p17"}) t.back[z] = "p3";
  t.rules = {{"p7", "ball", 4, ""},   {"p9", "dice", 4, "", "board6.boxmc", "board6"},
             {"p11", "color", 4, ""}, {"p12", "color5", 0, ""},
             {"p14", "piece", 3, ""}, {"p15", "house1", 0, ""},
             {"p18", "key1", 0, ""}};
  t.inspect = {{"clue1", "p8"}, {"dice1", "p9"}, {"dice2", "p9"}, {"dice3", "p9"},
               {"dice4", "p9"}, {"boxmc", "p9"}, {"box1", "p11"}, {"clue2", "p16"}};
  t.closeRows = {{"p8", "", ""}, {"p11", "color5_taken", "box1"}, {"p16", "", ""}};
  for (int k = 1; k <= 4; ++k) t.itemNames["ball" + std::to_string(k)] = "Ball " + std::to_string(k);
  for (int k = 1; k <= 3; ++k) t.itemNames["piece" + std::to_string(k)] = "Piece " + std::to_string(k);
  for (int k = 1; k <= 4; ++k) t.itemNames["dice" + std::to_string(k)] = "Dice " + std::to_string(k);
  const char* paints[] = {"Red", "Blue", "Green", "Yellow", "Purple"};
  for (int k = 1; k <= 5; ++k) t.itemNames["color" + std::to_string(k)] = paints[k - 1];
  t.itemNames["clue1"] = "Note";
  t.itemNames["clue2"] = "Card";
  t.itemNames["box1"] = "Box";
  t.itemNames["house1"] = "House";
  t.itemNames["key1"] = "Key";
  t.title = "Level 8: the dice box";
  t.instructions =
      flagtable::instructions({"Tap a dice, the box, the note or the card in the strip to look closer.",
                               "Fill the dice box, open the locks, find the key and leave!"});
  t.walkthrough = {
      "1. Take everything lying about: ball 4, four dice, the box,",
      "   the note and four paints (rooms, Shelf, Cupboard, Chest).",
      "2. Open the Shelf, Cupboard and Chest of drawers: balls 1 - 3.",
      "3. Hall, Ball rack: drop the four balls -> piece 1.",
      "4. Tap the box: drop red, blue, green, yellow -> purple. Close.",
      "5. Study, Empty frame: drop the purple paint; read the big code.",
      "6. Study, Big lock: 3 4 2 3 5 2 4 5 / 4 5 3 4 2 3 5 2 -> piece 3.",
      "7. Tap a dice: drop the four dice into the box. Close: carry it.",
      "8. Tap the note: 2 9 7. Living room, Desk: 2 9 7 -> piece 2.",
      "9. Study, Puzzle frame: the three pieces -> house.",
      "10. Hall, Doll house: drop the house -> card. Tap it: 8 6 5 4.",
      "11. Living room, Safe: 8 6 5 4 -> key.",
      "12. Hall, Exit door: drop the key. Well done!",
      "   (A dial past its number? Step back and return.)",
  };
  return t;
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t = make();
  return t;
}

}  // namespace level08
