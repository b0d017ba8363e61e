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
#include "levels/level05/level05.h"
#include "platform/symbols.h"

namespace level05 {

using flagtable::Form;
using flagtable::Hotspot;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// Hotspots stand on a grid of four columns and two rows.
Hotspot spot(int n, const std::string& target, int col, int row, const std::string& caption,
             Picture picture) {
  return {n, target, {80.0 + 160.0 * col, 60.0 + 160.0 * row, 140, 140}, caption, picture};
}

// The item families in the order the flag table declares them.
const std::pair<const char*, int> kFamilies[] = {{"color", 4}, {"butterfly", 6}, {"gem", 4}, {"fruit", 3}};

std::vector<std::string> flags() {
  std::vector<std::string> f;
  for (auto* suffix : {"_taken", "_hitted"}) {
    for (auto [prefix, n] : kFamilies)
      for (int k = 1; k <= n; ++k) f.push_back(prefix + std::to_string(k) + suffix);
    f.push_back(std::string("key1") + suffix);
  }
  for (int k = 1; k <= 18; ++k) f.push_back("check" + std::to_string(k));
  return f;
}

// A zoom view holding a clue card.
Scene clueView(const std::string& label, const std::string& title, const std::string& flag,
               std::vector<platform::Placement> more = {}) {
  more.insert(more.begin(), place("Clue_" + label, "card", 250, 65));
  return {label, Form::Zoom, title, {}, {flag}, std::move(more)};
}

Scene view(const std::string& label, const std::string& title, std::vector<platform::Placement> clips) {
  return {label, Form::Zoom, title, {}, {}, std::move(clips)};
}

std::vector<Scene> scenes() {
  const Form R = Form::Room;
  const Picture Box = Picture::Box;
  // The door stands at the right of the hall; its key slot is the hotspot to p28.
  Hotspot slot{6, "p28", {650, 150, 80, 90}, "Key slot", Picture::Keyhole};
  return {
      {"p1",
       R,
       "Hall",
       {spot(1, "p7", 0, 0, "Poster", Picture::Poster), spot(2, "p10", 1, 0, "Red box", Box),
        spot(3, "p13", 2, 0, "Calendar", Picture::Calendar), spot(4, "p18", 0, 1, "Green box", Box),
        spot(5, "p24", 1, 1, "Letter", Picture::Letter), slot},
       {},
       {place("Symbol1copy35_23", "fdoor", 580, 55)}},
      {"p2",
       R,
       "Study",
       {spot(7, "p6", 0, 0, "Purple box", Box), spot(8, "p9", 1, 0, "Board", Picture::Board),
        spot(9, "p14", 2, 0, "Yellow box", Box), spot(10, "p19", 3, 0, "Photo", Picture::Photo),
        spot(11, "p21", 0, 1, "Bookcase", Picture::Bookcase),
        spot(12, "p26", 1, 1, "Fruit bowl", Picture::Basket),
        spot(13, "p27", 2, 1, "Gem statue", Picture::Statue)},
       {},
       {}},
      {"p3",
       R,
       "Workshop",
       {spot(14, "p5", 0, 0, "Mirror", Picture::Mirror), spot(15, "p8", 1, 0, "Blue box", Box),
        spot(16, "p11", 2, 0, "Clock", Picture::Clock), spot(17, "p17", 3, 0, "Blackboard", Picture::Board),
        spot(18, "p23", 1, 1, "Easel", Picture::Easel)},
       {},
       {}},
      {"p4",
       R,
       "Attic",
       {spot(19, "p12", 0, 0, "Chest", Picture::Chest), spot(20, "p15", 1, 0, "Safe", Picture::Safe),
        spot(21, "p16", 2, 0, "Butterfly case", Picture::DisplayCase),
        spot(22, "p20", 3, 0, "Panel", Picture::Keypad), spot(23, "p22", 0, 1, "Cabinet", Picture::Cabinet),
        spot(24, "p25", 1, 1, "Window", Picture::Window)},
       {},
       // The sixth butterfly sits in the window until it is taken.
       {place("dfghrths_124", "butterfly_pic", 310, 250)}},
      clueView("p5", "Mirror", "check1"),
      view("p6", "Purple box", {place("cvvvcopy4_70", "purplebox", 280, 90)}),
      clueView("p7", "Poster", "check3"),
      view("p8", "Blue box",
           {place("cvvvcopy_90", "bluebox", 280, 90), place("Symbol102_133", "holder3", 640, 250)}),
      clueView("p9", "Board", "check5", {place("Symbol100_105", "holder2", 640, 250)}),
      view("p10", "Red box",
           {place("cvvv_63", "redbox", 280, 90), place("Symbol8copy9_88", "holder1", 640, 250)}),
      clueView("p11", "Clock", "check7"),
      view("p12", "Chest", {place("Symbol12copy8_19", "chest", 230, 90)}),
      clueView("p13", "Calendar", "check9"),
      view("p14", "Yellow box", {place("cvvvcopy3_115", "yellowbox", 280, 90)}),
      view("p15", "Safe",
           {place("vcxzx_128", "safe", 190, 90), place("Symbol10copy2_24", "holder4", 680, 250)}),
      view("p16", "Butterfly case", {place("vc_107", "door1", 190, 88)}),
      clueView("p17", "Blackboard", "check11"),
      view("p18", "Green box", {place("cvvvcopy2_9", "greenbox", 280, 90)}),
      clueView("p19", "Photo", "check13"),
      view("p20", "Panel", {place("Symbol9copy8_125", "panel", 170, 90)}),
      clueView("p21", "Bookcase", "check15"),
      view("p22", "Cabinet", {place("Symbol14copy2_130", "cabinet", 230, 90)}),
      view("p23", "Easel", {place("cczc_100", "door1", 220, 88)}),
      clueView("p24", "Letter", "check17"),
      view("p25", "Window", {place("Symbol96_135", "holder5", 400, 190)}),
      view("p26", "Fruit bowl", {place("Symbol15copy3_82", "door1", 250, 88)}),
      view("p27", "Gem statue", {place("vvcv_86", "door1", 220, 88)}),
      view("p28", "Key slot", {place("Symbol1copy35_23", "door1", 480, 45)}),
  };
}

flagtable::Tables make() {
  flagtable::Tables t;
  t.setting = platform::settings::kHall;
  t.roomSettings = {{"p2", platform::settings::kStudy},
                    {"p3", platform::settings::kWorkshop},
                    {"p4", platform::settings::kAttic}};
  t.flags = flags();
  t.scenes = scenes();
  t.rooms = 4;
  for (auto* z : {"p7", "p10", "p13", "p18", "p24", "p28"}) t.back[z] = "p1";
  for (auto* z : {"p6", "p9", "p14", "p19", "p21", "p26", "p27"}) t.back[z] = "p2";
  for (auto* z : {"p5", "p8", "p11", "p17", "p23"}) t.back[z] = "p3";
  for (auto* z : {"p12", "p15", "p16", "p20", "p22", "p25"}) t.back[z] = "p4";
  t.rules = {{"p16", "butterfly", 6, ""},
             {"p23", "color", 4, ""},
             {"p26", "fruit", 3, ""},
             {"p27", "gem", 4, ""},
             {"p28", "key1", 0, ""}};
  const char* colours[] = {"Red", "Green", "Blue", "Yellow"};
  for (int k = 1; k <= 4; ++k)
    t.itemNames["color" + std::to_string(k)] = std::string(colours[k - 1]) + " paint";
  for (int k = 1; k <= 6; ++k)
    t.itemNames["butterfly" + std::to_string(k)] = "Butterfly " + std::to_string(k);
  for (int k = 1; k <= 4; ++k) t.itemNames["gem" + std::to_string(k)] = "Gem " + std::to_string(k);
  const char* fruits[] = {"Apple", "Pear", "Orange"};
  for (int k = 1; k <= 3; ++k) t.itemNames["fruit" + std::to_string(k)] = fruits[k - 1];
  t.itemNames["key1"] = "Key";
  t.title = "Level 5: four rooms, one door";
  t.instructions = {"Look around the four rooms: tap a marked spot to look closer.",
                    "Tap an item to pick it up; it goes into the strip at the bottom.",
                    "Drag an item from the strip onto what it belongs to.",
                    "Every lock has its code on a card elsewhere: read it first.",
                    "Collect butterflies, paints, fruit and gems, then the key. Get out!"};
  t.walkthrough = {
      "1. Read the cards: Mirror red 2, Poster blue 2, Board green 4,",
      "   Clock yellow 5, Calendar purple 6, Blackboard chest 2 4 6,",
      "   Photo safe 4 2 1 3, Letter cabinet 7 2 4, Bookcase panel order.",
      "2. Take the paints: Red box (hall), Board (study), Blue box",
      "   (workshop), Safe (attic). Attic window: butterfly 6.",
      "3. Boxes: tap the dial to the card's number -> butterflies 1-5.",
      "   (Past the number? Step back and return to start again.)",
      "4. Attic chest 2 4 6 -> gem 2; safe 4 2 1 3 -> gem 3;",
      "   cabinet 7 2 4 -> orange.",
      "5. Attic panel: press 1 2 3 4 9 5 7 13 14 15 16 10 17 12 -> apple.",
      "   (Nothing after 14 presses? Enter the order again.)",
      "6. Attic butterfly case: six butterflies -> gem 1.",
      "7. Workshop easel: four paints -> pear.",
      "8. Study fruit bowl: three fruits -> gem 4.",
      "9. Study gem statue: four gems -> key.",
      "10. Hall key slot: drop the key; the door opens. Well done!",
  };
  return t;
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t = make();
  return t;
}

}  // namespace level05
