// Level 5's tables: where everything stands is written here once.
//
// Hall p1: Poster (p7, blue box's code), Red box (p10, lock + red paint), Calendar (p13, purple box's
//   code), Green box (p18, lock), Letter (p24, cabinet's code), the exit door `fdoor` with its key
//   slot (p28, `door1`).
// Study p2: Purple box (p6, lock), Board (p9, green box's code + green paint), Yellow box (p14, lock),
//   Photo (p19, safe's code), Bookcase (p21, the panel's order), Fruit bowl (p26, fruit receiver),
//   Gem statue (p27, gem receiver).
// Workshop p3: Mirror (p5, red box's code), Blue box (p8, lock + blue paint), Clock (p11, yellow box's
//   code), Blackboard (p17, chest's code), Easel (p23, colour receiver).
// Attic p4: Chest (p12, lock), Safe (p15, lock + yellow paint), Butterfly case (p16, butterfly
//   receiver), Panel (p20, sequence panel), Cabinet (p22, lock), Window (p25, the sixth butterfly,
//   pictured in the room until it is taken).
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level05/level05.h"
#include "platform/symbols.h"

namespace level05 {

using flagtable::codeText;
using flagtable::Form;
using flagtable::Hotspot;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

const flagtable::ItemRows kItems = flagtable::items({
    flagtable::itemFamily("color", {"Red paint", "Green paint", "Blue paint", "Yellow paint"}),
    flagtable::numberedItems("butterfly", 6, "Butterfly"),
    flagtable::numberedItems("gem", 4, "Gem"),
    flagtable::itemFamily("fruit", {"Apple", "Pear", "Orange"}),
    {{"key1", "Key"}},
});

// A zoom view holding a clue card.
Scene clueView(const std::string& label, const std::string& title, const std::string& flag,
               std::vector<platform::Placement> more = {}) {
  more.insert(more.begin(), place("Clue_" + label, "card", 250, 65));
  return {.label = label, .title = title, .sets = {flag}, .clips = std::move(more)};
}

std::vector<Scene> scenes() {
  const Form R = Form::Room;
  const Picture Box = Picture::Box;
  // The door stands at the right of the hall; its key slot is the hotspot to p28.
  Hotspot slot{.n = 6,
               .target = "p28",
               .area = {650, 150, 80, 90},
               .caption = "Key slot",
               .picture = Picture::Keyhole};
  return {
      {.label = "p1",
       .form = R,
       .title = "Hall",
       .hotspots = {flagtable::roomSpot(1, "p7", "Poster", Picture::Poster),
                    flagtable::roomSpot(2, "p10", "Red box", Box),
                    flagtable::roomSpot(3, "p13", "Calendar", Picture::Calendar),
                    flagtable::roomSpot(4, "p18", "Green box", Box),
                    flagtable::roomSpot(5, "p24", "Letter", Picture::Letter), slot},
       .clips = {place("Symbol1copy35_23", "fdoor", 580, 55)}},
      {.label = "p2",
       .form = R,
       .title = "Study",
       .hotspots = {flagtable::roomSpot(7, "p6", "Purple box", Box),
                    flagtable::roomSpot(8, "p9", "Board", Picture::Board),
                    flagtable::roomSpot(9, "p14", "Yellow box", Box),
                    flagtable::roomSpot(10, "p19", "Photo", Picture::Photo),
                    flagtable::roomSpot(11, "p21", "Bookcase", Picture::Bookcase),
                    flagtable::roomSpot(12, "p26", "Fruit bowl", Picture::Bowl),
                    flagtable::roomSpot(13, "p27", "Gem statue", Picture::Statue)}},
      {.label = "p3",
       .form = R,
       .title = "Workshop",
       .hotspots = {flagtable::roomSpot(14, "p5", "Mirror", Picture::Mirror),
                    flagtable::roomSpot(15, "p8", "Blue box", Box),
                    flagtable::roomSpot(16, "p11", "Clock", Picture::Clock),
                    flagtable::roomSpot(17, "p17", "Blackboard", Picture::Board),
                    flagtable::roomSpot(18, "p23", "Easel", Picture::Easel)}},
      {.label = "p4",
       .form = R,
       .title = "Attic",
       .hotspots = {flagtable::roomSpot(19, "p12", "Chest", Picture::Chest),
                    flagtable::roomSpot(20, "p15", "Safe", Picture::Safe),
                    flagtable::roomSpot(21, "p16", "Butterfly case", Picture::DisplayCase),
                    flagtable::roomSpot(22, "p20", "Panel", Picture::Keypad),
                    flagtable::roomSpot(23, "p22", "Cabinet", Picture::Cabinet),
                    flagtable::roomSpot(24, "p25", "Window", Picture::Window)},
       // The sixth butterfly sits in the window until it is taken.
       .clips = {place("dfghrths_124", "butterfly_pic", 310, 250)}},
      clueView("p5", "Mirror", "check1"),
      {.label = "p6", .title = "Purple box", .clips = {place("cvvvcopy4_70", "purplebox", 280, 90)}},
      clueView("p7", "Poster", "check3"),
      {.label = "p8",
       .title = "Blue box",
       .clips = {place("cvvvcopy_90", "bluebox", 280, 90), place("Symbol102_133", "holder3", 640, 250)}},
      clueView("p9", "Board", "check5", {place("Symbol100_105", "holder2", 640, 250)}),
      {.label = "p10",
       .title = "Red box",
       .clips = {place("cvvv_63", "redbox", 280, 90), place("Symbol8copy9_88", "holder1", 640, 250)}},
      clueView("p11", "Clock", "check7"),
      {.label = "p12", .title = "Chest", .clips = {place("Symbol12copy8_19", "chest", 230, 90)}},
      clueView("p13", "Calendar", "check9"),
      {.label = "p14", .title = "Yellow box", .clips = {place("cvvvcopy3_115", "yellowbox", 280, 90)}},
      {.label = "p15",
       .title = "Safe",
       .clips = {place("vcxzx_128", "safe", 190, 90), place("Symbol10copy2_24", "holder4", 680, 250)}},
      {.label = "p16", .title = "Butterfly case", .clips = {place("vc_107", "door1", 190, 88)}},
      clueView("p17", "Blackboard", "check11"),
      {.label = "p18", .title = "Green box", .clips = {place("cvvvcopy2_9", "greenbox", 280, 90)}},
      clueView("p19", "Photo", "check13"),
      {.label = "p20", .title = "Panel", .clips = {place("Symbol9copy8_125", "panel", 170, 90)}},
      clueView("p21", "Bookcase", "check15"),
      {.label = "p22", .title = "Cabinet", .clips = {place("Symbol14copy2_130", "cabinet", 230, 90)}},
      {.label = "p23", .title = "Easel", .clips = {place("cczc_100", "door1", 220, 88)}},
      clueView("p24", "Letter", "check17"),
      {.label = "p25", .title = "Window", .clips = {place("Symbol96_135", "holder5", 400, 190)}},
      {.label = "p26", .title = "Fruit bowl", .clips = {place("Symbol15copy3_82", "door1", 250, 88)}},
      {.label = "p27", .title = "Gem statue", .clips = {place("vvcv_86", "door1", 220, 88)}},
      {.label = "p28", .title = "Key slot", .clips = {place("Symbol1copy35_23", "door1", 480, 45)}},
  };
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t =
      flagtable::withBacks(
          {
              .flags = flagtable::joined({flagtable::itemFlags(kItems), flagtable::numbered("check", 18)}),
              .scenes = scenes(),
              .rooms = 4,
              .rules = {flagtable::setRule("p16", "butterfly", 6), flagtable::setRule("p23", "color", 4),
                        flagtable::setRule("p26", "fruit", 3), flagtable::setRule("p27", "gem", 4),
                        flagtable::itemRule("p28", "key1")},
              .itemNames = flagtable::itemNames(kItems),
              .title = "Level 5: four rooms, one door",
              .instructions = {"Look around the four rooms: tap a marked spot to look closer.",
                               "Tap an item to pick it up; it goes into the strip at the bottom.",
                               "Drag an item from the strip onto what it belongs to.",
                               "Every lock has its code on a card elsewhere: read it first.",
                               "Collect butterflies, paints, fruit and gems, then the key. Get out!"},
              .walkthrough =
                  {
                      "1. Read the cards: Mirror red " + codeText(kRedCode) + ", Poster blue " +
                          codeText(kBlueCode) + ", Board green " + codeText(kGreenCode) + ",",
                      "   Clock yellow " + codeText(kYellowCode) + ", Calendar purple " +
                          codeText(kPurpleCode) + ", Blackboard chest " + codeText(kChestCode, " ") + ",",
                      "   Photo safe " + codeText(kSafeCode, " ") + ", Letter cabinet " +
                          codeText(kCabinetCode, " ") + ", Bookcase panel order.",
                      "2. Take the paints: Red box (hall), Board (study), Blue box",
                      "   (workshop), Safe (attic). Attic window: butterfly 6.",
                      "3. Boxes: tap the dial to the card's number -> butterflies 1-5.",
                      "   (Past the number? Step back and return to start again.)",
                      "4. Attic chest " + codeText(kChestCode, " ") + " -> gem 2; safe " +
                          codeText(kSafeCode, " ") + " -> gem 3;",
                      "   cabinet " + codeText(kCabinetCode, " ") + " -> orange.",
                      "5. Attic panel: press " + codeText(kPanelOrder, " ") + " -> apple.",
                      "   (Nothing after " + std::to_string(kPanelOrder.size()) +
                          " presses? Enter the order again.)",
                      "6. Attic butterfly case: six butterflies -> gem 1.",
                      "7. Workshop easel: four paints -> pear.",
                      "8. Study fruit bowl: three fruits -> gem 4.",
                      "9. Study gem statue: four gems -> key.",
                      "10. Hall key slot: drop the key; the door opens. Well done!",
                  },
              .setting = platform::settings::kHall,
              .roomSettings = {{"p2", platform::settings::kStudy},
                               {"p3", platform::settings::kWorkshop},
                               {"p4", platform::settings::kAttic}},
          });
  return t;
}

}  // namespace level05
