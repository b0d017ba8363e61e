// Level 8's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level08/level08.h"
#include "platform/symbols.h"

namespace level08 {

using flagtable::codeText;
using flagtable::Form;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// Items lie along the floor of a room or the bottom of a view.
platform::Placement floor(const std::string& holder, int slot) {
  // Slot 1 stands at x = 320 and slot 3 at x = 640. The holder's symbol name serves as its
  // instance name too, so a holder can be placed only once in a scene without two clips sharing a
  // name.
  return place(holder, holder, 160.0 + 160.0 * slot, 300);
}

// The one list from which tables() takes both the item flags and the names, and addItems the
// icons. Position in a family gives the number: Purple is color5, Card is clue2. The box of dice,
// `boxmc`, is not in it, which is why its flag boxmcTaken is written out by hand below. The list
// is filled during static initialisation, so tables() must not be called from another file's
// static initialiser, which might run sooner.
const flagtable::ItemRows kItems = flagtable::items({
    flagtable::numberedItems("ball", 4, "Ball"),
    flagtable::numberedItems("piece", 3, "Piece"),
    flagtable::itemFamily("clue", {"Note", "Card"}),
    flagtable::itemFamily("color", {"Red", "Blue", "Green", "Yellow", "Purple"}),
    {{"box1", "Box"}, {"house1", "House"}, {"key1", "Key"}},
    flagtable::numberedItems("dice", 4, "Dice"),
});

// Labels tie the tables together: hotspots, rules, `inspect` and `closeRows` all name a scene by
// its label, so a renamed label must be changed in each of them. Instance names matter as well:
// "board6" in "p9" is part of the path by which the dice rule and close_row reach the box. Looking
// at a close-up can be a step of the puzzle: "p8" sets check1, the first gate of the desk drawer,
// and "p16" sets check4, the gate of the safe.
std::vector<Scene> scenes() {
  // Scenes that name neither form keep the default one and are the zoom views.
  const Form R = Form::Room, C = Form::CloseUp;
  // The spot numbers run on through the rooms, 1 to 4 in the hall, 5 to 7 in the living room and 8
  // to 11 in the study, so a spot added to one room should take a number that no other room uses.
  return {
      {.label = "p1",
       .form = R,
       .title = "Hall",
       .hotspots = {flagtable::roomSpot(1, "p4", "Shelf", Picture::Shelf),
                    flagtable::roomSpot(2, "p7", "Ball rack", Picture::Rack),
                    flagtable::roomSpot(3, "p15", "Doll house", Picture::House),
                    flagtable::roomSpot(4, "p18", "Exit door", Picture::Door)},
       .clips = {floor("Symbol99_103", 1), floor("Symbol106_23", 3)}},
      {.label = "p2",
       .form = R,
       .title = "Living room",
       .hotspots = {flagtable::roomSpot(5, "p5", "Cupboard", Picture::Cupboard),
                    flagtable::roomSpot(6, "p10", "Desk", Picture::Desk),
                    flagtable::roomSpot(7, "p13", "Safe", Picture::Safe)},
       .clips = {floor("Symbol122_27", 1), floor("holder_color1_taken", 3)}},
      {.label = "p3",
       .form = R,
       .title = "Study",
       .hotspots = {flagtable::roomSpot(8, "p6", "Chest of drawers", Picture::Drawer),
                    flagtable::roomSpot(9, "p12", "Empty frame", Picture::Painting),
                    flagtable::roomSpot(10, "p14", "Puzzle frame", Picture::Puzzle),
                    flagtable::roomSpot(11, "p17", "Big lock", Picture::Padlock)},
       .clips = {floor("holder_clue1_taken", 1), floor("Symbol107_83", 3)}},
      {.label = "p4",
       .title = "Shelf",
       .clips = {place("xv_8", "shelfbox", 290, 96),
                 place("holder_color2_taken", "holder_color2_taken", 140, 280),
                 place("Symbol108_85", "Symbol108_85", 660, 280)}},
      {.label = "p5",
       .title = "Cupboard",
       .clips = {place("Symbol1copy22_66", "cupboard", 290, 96),
                 place("holder_color3_taken", "holder_color3_taken", 660, 280)}},
      {.label = "p6",
       .title = "Chest of drawers",
       .clips = {place("Symbol98_89", "drawers", 290, 96),
                 place("holder_color4_taken", "holder_color4_taken", 140, 280),
                 place("Symbol110_105", "Symbol110_105", 660, 280), place("xcvcopy5_124", "clock", 60, 120)}},
      {.label = "p7", .title = "Ball rack", .clips = {place("vxvv_11", "door1", 228, 84)}},
      {.label = "p8",
       .form = C,
       .title = "The note",
       .sets = {"check1"},
       .clips = {place("Clue8_note", "note", 170, 80)}},
      {.label = "p9", .form = C, .title = "Dice board", .clips = {place("Symbol126_112", "board6", 150, 48)}},
      {.label = "p10", .title = "Desk", .clips = {place("Symbol1copy23_68", "drawer", 110, 84)}},
      {.label = "p11",
       .form = C,
       .title = "The box",
       .clips = {place("Symbol13copy4_118", "door1", 228, 84)}},
      {.label = "p12", .title = "Empty frame", .clips = {place("vzxcc_93", "door1", 150, 86)}},
      {.label = "p13", .title = "Safe", .clips = {place("xvcvxv_100", "safe", 200, 84)}},
      {.label = "p14", .title = "Puzzle frame", .clips = {place("zxcc_94", "door1", 266, 84)}},
      {.label = "p15", .title = "Doll house", .clips = {place("zxxzzxc_17", "door1", 250, 96)}},
      {.label = "p16",
       .form = C,
       .title = "The card",
       .sets = {"check4"},
       .clips = {place("Clue8_card", "card", 170, 80)}},
      {.label = "p17", .title = "Big lock", .clips = {place("Symbol18copy2_74", "biglock", 50, 85)}},
      {.label = "p18", .title = "Exit door", .clips = {place("ExitDoor8", "door1", 300, 50)}},
  };
}

}  // namespace

// Built on the first call and then shared: addItems, the game clip's constructor and makeRoot all
// get the same object, and the reference stays good until the program ends.
const flagtable::Tables& tables() {
  // The five check flags are, in order, the note seen, the drawer open, the big lock open, the
  // card seen and the safe open. The dice rule is written out because its target is the box inside
  // the board and not a receiver of its own. The dice and the box share the close-up "p9", which
  // has no row in `closeRows`: Symbol135_1::close_row deals with that label itself. The
  // walkthrough takes its codes from the vectors the locks check, so only its wording needs care
  // when a puzzle changes.
  static const flagtable::Tables t =
      flagtable::withBacks({
          .flags = flagtable::joined({flagtable::itemFlags(kItems),
                                      flagtable::numbered("check", 5),
                                      {"seen1", "boxmcTaken", "anim_played1", "hit1", "hit2", "hit3"}}),
          .scenes = scenes(),
          .rooms = 3,
          .rules = {flagtable::setRule("p7", "ball", 4),
                    {.scene = "p9", .item = "dice", .setSize = 4, .target = "board6.boxmc", .clip = "board6"},
                    flagtable::setRule("p11", "color", 4),
                    flagtable::itemRule("p12", "color5"),
                    flagtable::setRule("p14", "piece", 3),
                    flagtable::itemRule("p15", "house1"),
                    flagtable::itemRule("p18", "key1")},
          .inspect = {{"clue1", "p8"},
                      {"dice1", "p9"},
                      {"dice2", "p9"},
                      {"dice3", "p9"},
                      {"dice4", "p9"},
                      {"boxmc", "p9"},
                      {"box1", "p11"},
                      {"clue2", "p16"}},
          .closeRows = {{"p8", "", ""}, {"p11", "color5_taken", "box1"}, {"p16", "", ""}},
          .itemNames = flagtable::itemNames(kItems),
          .title = "Level 8: the dice box",
          .instructions = flagtable::instructions(
              {"Tap a dice, the box, the note or the card in the strip to look closer.",
               "Fill the dice box, open the locks, find the key and leave!"}),
          .walkthrough =
              {
                  "1. Take everything lying about: ball 4, four dice, the box,",
                  "   the note and four paints (rooms, Shelf, Cupboard, Chest).",
                  "2. Open the Shelf, Cupboard and Chest of drawers: balls 1 - 3.",
                  "3. Hall, Ball rack: drop the four balls -> piece 1.",
                  "4. Tap the box: drop red, blue, green, yellow -> purple. Close.",
                  "5. Study, Empty frame: drop the purple paint; read the big code.",
                  "6. Study, Big lock: " + codeText(kBigFirstRow, " ") +
                      " / " + codeText(kBigSecondRow, " ") + " -> piece 3.",
                  "7. Tap a dice: drop the four dice into the box. Close: carry it.",
                  "8. Tap the note: " + codeText(kDrawerCode, " ") +
                      ". Living room, Desk: " + codeText(kDrawerCode, " ") + " -> piece 2.",
                  "9. Study, Puzzle frame: the three pieces -> house.",
                  "10. Hall, Doll house: drop the house -> card. Tap it: " + codeText(kSafeCode, " ") + ".",
                  "11. Living room, Safe: " + codeText(kSafeCode, " ") + " -> key.",
                  "12. Hall, Exit door: drop the key. Well done!",
                  "   (A dial past its number? Step back and return.)",
              },
          .setting = platform::settings::kHouse,
          .roomSettings = {{"p2", platform::settings::kLounge}, {"p3", platform::settings::kStudy}},
      });
  return t;
}

}  // namespace level08
