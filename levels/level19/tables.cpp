// Level 19's tables: where everything stands is written here once.
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level19/level19.h"
#include "platform/symbols.h"

namespace level19 {

using flagtable::codeText;
using flagtable::Form;
using flagtable::numbered;
using flagtable::Scene;
using platform::place;

namespace {

using P = platform::Picture;

// The order matters: flags() counts on the eight pieces standing first. With five stones and four
// single items there are 17 in all. The prefixes are used elsewhere too: addItems() picks the
// picture by them, and the set rules and receivers name "stone" and "piece".
const flagtable::ItemRows kItems = flagtable::items({
    flagtable::numberedItems("piece", 8, "Piece"),
    flagtable::numberedItems("stone", 5, "Stone"),
    {{"axe", "Axe"}, {"key1", "Key"}, {"clue1", "Note"}, {"pot1", "Pot"}},
});

// The items' taken flags, then their hit flags, where the picture frame's
// set-complete flag "piece9_hitted" follows the eight pieces'.
std::vector<std::string> flags() {
  // Hit flags follow the order of kItems, so places 0 to 7 are piece1_hitted to piece8_hitted and
  // place 8 is stone1_hitted.
  std::vector<std::string> hitted = flagtable::suffixed(flagtable::ids(kItems), "_hitted");
  // Inserting at 8 puts the extra flag between piece8_hitted and stone1_hitted. There is no ninth
  // piece: the rule for "p19" names this flag and the lock box uses it as its gate. If the number
  // of pieces changes, this 8 and the flag's number must follow.
  hitted.insert(hitted.begin() + 8, "piece9_hitted");
  // That makes 17 taken flags, 18 hit flags, 12 checks and 2 animation flags, 49 in all. The
  // checks run in pairs for the first five puzzles, an odd gate and then an even solved flag: 1
  // and 2 for the tiles, 3 and 4 for the cupboard, 5 and 6 for the drawer, 7 and 8 for the chest,
  // 9 and 10 for the safe. The cabinet and the lock box have other gates and use only 11 and 12,
  // as solved flags.
  return flagtable::joined({flagtable::suffixed(flagtable::ids(kItems), "_taken"), hitted,
                            numbered("check", 12), numbered("anim_played", 2)});
}

// Says which clips stand in which scene and which flag a scene sets. The .sets entries carry the
// order of play: the poster's scene sets check1 for the tile board, the blackboard's check3 for
// the cupboard, and the painting, notice and calendar set check5, check7 and check9 for their
// locks. Without its entry, a puzzle's gate would lose the scene that sets it.
std::vector<Scene> scenes() {
  // Only the three rooms and the two close-ups state a form. The sixteen zoom views leave it out
  // and take the default.
  const Form R = Form::Room, C = Form::CloseUp;
  // Hotspot numbers run through all the rooms and don't start again in each: 1 to 7 in the hall, 8
  // to 12 in the study, 13 to 16 in the workshop, one for each zoom view. The order within a
  // room's list is free of the numbers, as the hall's 1, 2, 6, 4, 5, 3, 7 shows. The four scenes
  // with a drop rule, p6, p11, p19 and p21, each name the receiving clip door1; the rules give the
  // scene but not the clip.
  return {
      {.label = "p1",
       .form = R,
       .title = "Hall",
       .hotspots = {flagtable::roomSpot(1, "p8", "Cupboard", P::Cupboard),
                    flagtable::roomSpot(2, "p9", "Painting", P::Painting),
                    flagtable::roomSpot(6, "p19", "Picture frame", P::Puzzle),
                    flagtable::roomSpot(4, "p15", "Safe", P::Safe),
                    flagtable::roomSpot(5, "p18", "Shelf", P::Shelf),
                    flagtable::roomSpot(3, "p13", "Chest", P::Chest),
                    flagtable::roomSpot(7, "p21", "Exit door", P::Door)},
       .clips = {place("xvz172_58", "xvz172_58", 400, 260), place("xvz176_6", "xvz176_6", 420, 250)}},
      {.label = "p2",
       .form = R,
       .title = "Study",
       .hotspots = {flagtable::roomSpot(8, "p4", "Poster", P::Poster),
                    flagtable::roomSpot(9, "p6", "Altar", P::Altar),
                    flagtable::roomSpot(12, "p12", "Notice board", P::Board),
                    flagtable::roomSpot(10, "p10", "Desk", P::Desk),
                    flagtable::roomSpot(11, "p11", "Crate", P::Crate)},
       .clips = {place("Symbol136_20", "lamp", 400, 300), place("xvz177_74", "rug", 100, 300)}},
      {.label = "p3",
       .form = R,
       .title = "Workshop",
       .hotspots = {flagtable::roomSpot(13, "p5", "Tile board", P::Tile),
                    flagtable::roomSpot(14, "p7", "Blackboard", P::Board),
                    flagtable::roomSpot(15, "p14", "Calendar", P::Poster),
                    flagtable::roomSpot(16, "p20", "Cabinet", P::Cabinet)},
       .clips = {place("xvz157_50", "toolbox", 400, 300), place("kmc150_49", "window_hit", 560, 60),
                 place("xvz88_72", "fan", 100, 300)}},
      {.label = "p4",
       .title = "Poster",
       .sets = {"check1"},
       .clips = {place("Poster19", "poster", 120, 95), place("Symbol121_45", "holder1", 600, 220)}},
      {.label = "p5", .title = "Tile board", .clips = {place("Symbol1copy22_107", "tiles", 200, 55)}},
      {.label = "p6", .title = "Altar", .clips = {place("CC_87", "door1", 250, 60)}},
      {.label = "p7",
       .title = "Blackboard",
       .sets = {"check3"},
       .clips = {place("Blackboard19", "blackboard", 100, 95), place("Symbol123_47", "holder2", 600, 220)}},
      {.label = "p8", .title = "Cupboard", .clips = {place("zxvcv_18", "counter", 200, 95)}},
      {.label = "p9",
       .title = "Painting",
       .sets = {"check5"},
       .clips = {place("Painting19", "painting", 100, 95), place("Symbol125_103", "holder3", 620, 230)}},
      {.label = "p10", .title = "Desk", .clips = {place("Symbol8copy9_94", "drawer", 200, 95)}},
      {.label = "p11", .title = "Crate", .clips = {place("zxcz_101", "door1", 250, 60)}},
      {.label = "p12",
       .title = "Notice board",
       .sets = {"check7"},
       .clips = {place("Notice19", "notice", 100, 95), place("Symbol127_105", "holder4", 620, 230)}},
      {.label = "p13", .title = "Chest", .clips = {place("zcx_29", "chest", 130, 95)}},
      {.label = "p14",
       .title = "Calendar",
       .sets = {"check9"},
       .clips = {place("Calendar19", "calendar", 100, 95), place("Symbol129_138", "holder5", 620, 230)}},
      {.label = "p15", .title = "Safe", .clips = {place("zcxZACZ_33", "safe", 200, 95)}},
      {.label = "p16",
       .form = C,
       .title = "The pot",
       .sets = {"check1"},
       .clips = {place("cxvv_144", "pot", 250, 60)}},
      {.label = "p17", .form = C, .title = "The note", .clips = {place("Note19", "note", 200, 90)}},
      {.label = "p18",
       .title = "Shelf",
       .clips = {place("Shelf19", "shelf", 150, 250), place("Symbol146_140", "holder6", 280, 200),
                 place("Symbol149_142", "holder7", 520, 200)}},
      {.label = "p19",
       .title = "Picture frame",
       .clips = {place("Symbol9copy6_8", "door1", 25, 92), place("Symbol11copy3_135", "lockbox", 440, 95)}},
      {.label = "p20",
       .title = "Cabinet",
       .clips = {place("cbxzc_36", "cabinet", 400, 95), place("Symbol11copy2_146", "curtain", 80, 55)}},
      {.label = "p21", .title = "Exit door", .clips = {place("ghgfhxcvx_42", "door1", 300, 50)}},
  };
}

// The cupboard's presses as the walkthrough writes them: "A3 B2 C5 D7", or "A 3, B 2, C 5, D 7".
std::string presses(const std::string& between, const std::string& separator) {
  std::string text;
  // The separator goes before each entry except the first, so the text neither starts nor ends
  // with one. Letters come from the position, as on the buttons and the blackboard, so all three
  // stay in step when a count changes.
  for (std::size_t k = 0; k < kCounterClicks.size(); ++k)
    text += (k ? separator : "") + std::string(1, static_cast<char>('A' + k)) + between +
            std::to_string(kCounterClicks[k]);
  return text;
}

}  // namespace

// Built on the first call and then shared: the game, the root and addItems() all read this one
// object, so it must stay constant. It reads kItems, so it can't be called before this file's
// constants are set up.
const flagtable::Tables& tables() {
  // The counts in the set rules, five stones and eight pieces, must match kItems and the receivers
  // in clips.cpp. In the walkthrough the codes and presses come from the constants in level19.h
  // and follow any change there, but the stone and piece numbers, the rooms and the order of steps
  // are typed out and have to be edited by hand. Room p1 has no entry in roomSettings; the general
  // setting, kHall, is the one that suits it.
  static const flagtable::Tables t =
      flagtable::withBacks(
          {
              .flags = flags(),
              .scenes = scenes(),
              .rooms = 3,
              .rules = {flagtable::setRule("p6", "stone", 5), flagtable::itemRule("p11", "axe"),
                        flagtable::setRule("p19", "piece", 8, "piece9_hitted"),
                        flagtable::itemRule("p21", "key1")},
              .inspect = {{"clue1", "p17"}, {"pot1", "p16"}},
              .closeRows = {{"p16", "piece7_taken", "pot1"}, {"p17", "", ""}},
              .itemNames = flagtable::itemNames(kItems),
              .title = "Level 19: three rooms, one way out",
              .instructions =
                  flagtable::instructions({"Tap the pot or the note in the strip to look at them.",
                                           "Clues on the walls open the locks. Find the key and leave!"}),
              .walkthrough =
                  {
                      "1. Study: Poster (stone 1), Notice board (stone 4, code " + codeText(kChestCode, " ") +
                          ").",
                      "2. Workshop: Blackboard (stone 2, clicks " + presses("", " ") + "),",
                      "   Calendar (stone 5, code " + codeText(kSafeCode, " ") + ").",
                      "3. Hall: Painting (stone 3, code " + codeText(kDrawerCode, " ") +
                          "), Shelf: take pot and note.",
                      "4. Study, Altar: drop the five stones -> piece 2.",
                      "5. Study, Desk: set " + codeText(kDrawerCode, " ") +
                          " -> axe. Crate: drop the axe -> piece 4.",
                      "6. Workshop, Tile board: swap tiles into A..L order -> piece 1.",
                      "7. Hall, Cupboard: press " + presses(" ", ", ") + " times -> piece 3.",
                      "   (Too many presses, or a dial past its number? Leave and come back.)",
                      "8. Hall, Chest: " + codeText(kChestCode, " ") +
                          " -> piece 5. Safe: " + codeText(kSafeCode, " ") + " -> piece 6.",
                      "9. Tap the pot in the strip: it tips over -> piece 7. Close.",
                      "10. Tap the note: it reads " + codeText(kCabinetCode, " ") +
                          ". Workshop, Cabinet: " + codeText(kCabinetCode, " ") + " -> piece 8.",
                      "11. Hall, Picture frame: drop the eight pieces; it shows " +
                          codeText(kLockBoxCode, " ") + ".",
                      "12. Set the lock box beside it to " + codeText(kLockBoxCode, " ") + " -> key.",
                      "13. Hall, Exit door: drop the key. Well done!",
                  },
              .setting = platform::settings::kHall,
              .roomSettings = {{"p2", platform::settings::kStudy}, {"p3", platform::settings::kWorkshop}},
          });
  return t;
}

}  // namespace level19
