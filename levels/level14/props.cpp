// Level 14's props: the three wardrobes of dresses, the screwdriver's and the
// hacksaw's targets, the test tubes, the two button panels, the doll picture
// dressed zone by zone, the lock of the key, the exit door and four links.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

using namespace engine;
using platform::Look;
using platform::Placement;

namespace {

using P = platform::Picture;

// Draws a part from the item table, so a button in a panel or a dress on the doll follows its row
// in items.cpp. It reads tables(), so it must run after the tables are built; scenes(), items(),
// rules() and flags() run during that build and must not reach it.
std::string partPicture(platform::Library& lib, int n, double size) {
  return itemPart(lib, tables().items, n, size);
}

// Each wardrobe is a staged prop with a single step, started by a tap instead of an item, and it
// holds two dresses.
void addWardrobes(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    // Rest is the frame right after release, 17 and 18 or 19 and 20. The captions below depend on
    // this: a gap between the two would leave frames that no caption covers.
    int release, rest;
    int first, second;  // the two dresses inside
    const char* caption;
  };
  const Row rows[] = {{.symbol = "xjttkty_13",
                       .flag = "open1",
                       .release = 17,
                       .rest = 18,
                       .first = kDress1,
                       .second = kDress2,
                       .caption = "Wardrobe"},
                      {.symbol = "xjttktycopy_210",
                       .flag = "open2",
                       .release = 19,
                       .rest = 20,
                       .first = kDress3,
                       .second = kDress4,
                       .caption = "Tall wardrobe"},
                      {.symbol = "xjttktycopy2_181",
                       .flag = "open3",
                       .release = 19,
                       .rest = 20,
                       .first = kDress5,
                       .second = kDress6,
                       .caption = "Clothes cupboard"}};
  for (auto& r : rows) {
    // The taken flags are looked up in the item table instead of being written again here, so the
    // first wardrobe gets dress_taken1 and dress_taken2 from the rows of kDress1 and kDress2.
    StagedRow row{.steps = {{.flag = r.flag, .lockOn = 2, .lockOff = r.release, .rest = r.rest, .tap = true}},
                  .item = r.first,
                  .itemFlag = itemOf(tables().items, r.first).takenFlag,
                  .moreItems = {{r.second, itemOf(tables().items, r.second).takenFlag}}};
    PropArt art =
        told(lib, r.symbol, r.caption, P::Wardrobe, r.rest,
             {{1, 1, "Shut. Tap it to open it."}, {2, r.release, "Opening..."}, {r.rest, r.rest, "Open."}});
    art.rewardAt = {-50, -20};
    addStaged(lib, r.symbol, row, art);
  }
}

void addTargets(platform::Library& lib) {
  // The screwdriver's rule in rules.cpp finds this prop as "smc" in zoom16 and tests the hit area
  // "shit", so that name and the flag sdriver_hitted must agree with the rule. Frames 2 to 94 play
  // the unscrewing; 95 is where it rests with the test tubes.
  addTarget(
      lib, "sjrt_45",
      {.flag = "sdriver_hitted",
       .release = 94,
       .rest = 95,
       .item = kEmptyTestTubes,
       .itemFlag = "flask_taken"},
      withHit(told(lib, "sjrt_45", "Screwed cabinet", P::Cabinet, 95,
                   {{1, 1, "Four screws hold its door shut."}, {2, 94, "Unscrewing..."}, {95, 95, "Open."}}),
              "shit"));
  // Works like the screwed cabinet, but its rule looks for "hmc" in zoom23 and the hit area
  // "hhit". The reward is the second red button, hence abut_taken2 for kButton5.
  addTarget(
      lib, "rae_239",
      {.flag = "hacksaw_hitted", .release = 34, .rest = 35, .item = kButton5, .itemFlag = "abut_taken2"},
      withHit(
          told(lib, "rae_239", "Chained box", P::Box, 35,
               {{1, 1, "A thick chain holds it shut."}, {2, 34, "Sawing..."}, {35, 35, "The chain is cut."}}),
          "hhit"));
  lib.add("raecopy_249", stillShape(panelPicture(240, 180, "A picture of dolls", P::Doll)));
}

// The test tubes, filled one chemical at a time; full, they show a code.
void addTubes(platform::Library& lib) {
  // Each step starts on the frame after the previous rest: 2 to 34 rests at 35, 36 to 69 at 70, 71
  // to 109 at 110. The flags count fillings and do not tell which chemical went in, since the rule
  // for each stage accepts all three. Labels name the state that a step leaves behind: after the
  // first filling the tubes are at "a2", where the rule for stage 2 expects them.
  StagedRow row{
      .steps = {{.flag = "syrup_hitted1", .lockOn = 2, .lockOff = 34, .rest = 35, .label = "a2"},
                {.flag = "syrup_hitted2", .lockOn = 36, .lockOff = 69, .rest = 70, .label = "a3"},
                {.flag = "syrup_hitted3", .lockOn = 71, .lockOff = 109, .rest = 110, .label = "a4"}}};
  PropArt art = withHit(told(lib, "aew_265", "Test tubes", P::Bottle, 110,
                             {{1, 1, "Three empty tubes."},
                              {2, 34, "Pouring..."},
                              {35, 35, "One tube is full."},
                              {36, 69, "Pouring..."},
                              {70, 70, "Two tubes are full."},
                              {71, 109, "Pouring..."},
                              {110, 110, "All three are full."}},
                             300, 220),
                        "shit");
  // The card covers frame 110 alone, so the code appears once the third tube is full. That is also
  // when syrup_hitted3, the gate of the three-dial cabinet, belongs to the state.
  art.extra.push_back(
      codeCard(lib, "Code_tubes", "Three-dial lock", {codeText(kCabinetCode)}, 110, 110, {0, -70}, 200, 70));
  addStaged(lib, "aew_265", row, art);
}

// The drop rules build part names from a letter: 'b' gives b1 to b3 and the area "bhit" for the
// blue panel, 'a' gives a1 to a4 and "ahit" for the red one. A letter changed here must change in
// rules.cpp as well.
void addPanels(platform::Library& lib) {
  std::vector<platform::Point> three = {{-80, 0}, {0, 0}, {80, 0}};
  // Two frames are enough, as this panel has no opening to play: release and rest are both 2, and
  // the code it then shows stands in place of an item.
  PropArt blue = told(lib, "tjsrk_218", "Blue button panel", P::Keypad, 2,
                      {{1, 1, "Three holes for blue buttons."}, {2, 2, "Complete."}}, 320, 220);
  // Uses the same kSafeCode that the safe checks, and shows it on frame 2, the complete state.
  blue.extra.push_back(
      codeCard(lib, "Code_panel", "Four-dial lock", {codeText(kSafeCode)}, 2, 2, {0, 70}, 200, 60));
  addItemSet(lib, "tjsrk_218",
             {.partSymbol = partPicture(lib, kButton1, 60),
              .parts = three,
              .partFlags = "button_hitted",
              .complete = "allbutton_hitted",
              .release = 2,
              .rest = 2,
              .hit = {-150, -40, 300, 80}},
             blue);
  // Parts are numbered from 1 although the items start at kButton4, so abut_hitted1 to
  // abut_hitted4 stand for filled holes. The fourth button starts frames 2 to 10, and the key
  // waits at 11. Four holes 70 apart run from -105 to 105, so the buttons, 56 wide, stay within
  // the hit area's 300.
  addItemSet(lib, "raekrs_69",
             {.letter = 'a',
              .partSymbol = partPicture(lib, kButton4, 56),
              .parts = {{-105, 0}, {-35, 0}, {35, 0}, {105, 0}},
              .partFlags = "abut_hitted",
              .complete = "allabut_hitted",
              .release = 10,
              .rest = 11,
              .item = kKey,
              .itemFlag = "key_taken",
              .hit = {-150, -40, 300, 80}},
             told(lib, "raekrs_69",
                  {.caption = "Red button panel",
                   .picture = P::Keypad,
                   .total = 11,
                   .parts = {{1, 1, "Four holes for red buttons."},
                             {2, 10, "The panel opens..."},
                             {11, 11, "A key!"}},
                   .w = 340,
                   .h = 220,
                   .reward = {0, -60}}));
}

// The doll picture: three zones, each taking the two dresses of its colours;
// the zones are painted solid, so that a dress dropped on one meets it in drawn pixels.
void addDoll(platform::Library& lib) {
  PropArt art = told(lib, "rjstr_214",
                     {.caption = "Doll picture",
                      .picture = P::Doll,
                      .total = 15,
                      .parts = {{1, 1, "Dress the doll: each zone takes two dresses."},
                                {2, 14, "The picture slides aside..."},
                                {15, 15, "A button was behind it."}},
                      .w = 420,
                      .h = 300,
                      .reward = {150, -100}});
  const platform::Colour tint[] = {0xDCE8F5, 0xF5E1EA, 0xF3DADA};
  // The zones are 60 high and 70 apart, centred at -90, -20 and 50, which leaves a gap of 10
  // between them. Enlarging them past that would make neighbours overlap, and a dress could then
  // meet two zones at once.
  for (int z = 1; z <= 3; ++z) {
    std::string sym = "rjstr_214.hit" + std::to_string(z);
    lib.add(sym, stillShape(platform::shape(150, 60, tint[z - 1])));
    // The instance names hit1 to hit3 are the ones that dressing() in rules.cpp builds from a
    // dress's zone.
    art.extra.push_back(platform::place(sym, "hit" + std::to_string(z), -40, -90 + 70.0 * (z - 1), 1, 1, 1));
    // Its name as the dress chart gives it, beside it.
    const char* names[] = {"", "top zone", "middle zone", "bottom zone"};
    lib.add(sym + ".name", stillShape(platform::label(90, 24, names[z], 14)));
    // Centred at -165 and 90 wide, the name ends at -120, just left of the zone's edge at -115.
    art.extra.push_back(
        platform::place(sym + ".name", "zone" + std::to_string(z), -165, -90 + 70.0 * (z - 1), 1, 1, 2));
  }
  // The hit area shrinks to one unit in a corner because the rule for the dresses passes no hit
  // name and tests the painted zones instead. The letter 'd' must match the parts d1 to d6 of that
  // rule.
  ItemSetRow row{.letter = 'd',
                 .partFlags = "dress_hitted",
                 .complete = "alldress_hitted",
                 .release = 14,
                 .rest = 15,
                 .item = kButton6,
                 .itemFlag = "abut_taken3",
                 .hit = {-200, -140, 1, 1}};
  // Walks dresses() in the same order as the rule, so part k + 1 means the same dress in both. Row
  // 3, kDress3 of zone 2, lands at x = -80 + 80 = 0 and y = -90 + 70 = -20, the right half of the
  // middle zone.
  for (std::size_t k = 0; k < dresses().size(); ++k) {
    const Dress& d = dresses()[k];
    row.partSymbols.push_back(partPicture(lib, d.item, 44));
    row.parts.push_back({-80 + 80.0 * static_cast<double>(k % 2), -90 + 70.0 * (d.zone - 1)});
  }
  addItemSet(lib, "rjstr_214", row, art);
}

// The lock of the key (in a plain frame `doorMc`) and the exit door of room 3.
void addWayOut(platform::Library& lib) {
  // Gives no item; at frame 22 it sends the game to "main3", the room where scenes() puts the exit
  // door.
  addTarget(lib, "tsjsrcopy_251", {.flag = "key_hitted", .rest = 22, .sceneAtRest = "main3"},
            withHit(told(lib, "tsjsrcopy_251", "Door lock", P::Keyhole, 22,
                         {{1, 1, "Locked. It needs a key."}, {2, 21, "Unlocking..."}, {22, 22, "Unlocked."}},
                         200, 200),
                    "khit"));
  // The key's rule addresses the lock by the path "doorMc.doorMc1". View zoom26 names this frame
  // doorMc, and the lock inside must stay doorMc1 or the key finds no target.
  lib.add("DoorFrame",
          platform::clipSymbol(platform::look(platform::LookKind::None, 220, 220, "", true),
                               platform::frames(1, {platform::place("tsjsrcopy_251", "doorMc1", 0, 0)})));
  // This door takes no item itself: the key is used on the lock in room 1, and the flag key_hitted
  // moves the door on from frame 1.
  PropArt exit =
      told(lib, "tsjsr_242", "The way out", P::Door, 43,
           {{1, 1, "Locked from the other side."}, {2, 42, "Opening..."}, {43, 43, "Open!"}}, 200, 280);
  // With the key used it opens on every showing, the lock on from frame 23 (or
  // kept from the key's lock, which sends the game here).
  addExitDoor(lib, "tsjsr_242",
              {.states = {{"key_hitted", 2, true}}, .rest = 43, .labels = {{2, "a2"}}, .lockFrom = 23}, exit);
}

// Symbols are indexed from 0 but numbered from 1: k = 1 takes symbols[0] and becomes "Game portal
// 1" with portalPage1. All four stand in view zoom27.
void addLinks(platform::Library& lib) {
  const char* symbols[] = {"XCVVcopy2_254", "XCVVcopy_253", "dfcdcopy4_260", "rrtcopy2_255"};
  for (int k = 1; k <= 4; ++k)
    addLinkButton(
        lib, symbols[k - 1],
        platform::pictured(platform::button(170, 60, "Game portal " + std::to_string(k), {}, kButtonFace),
                           P::Computer),
        "portalPage" + std::to_string(k), "walkthroughs/developer.html#portal-" + std::to_string(k));
}

}  // namespace

// Registers the props under the names that the views and close-ups place. A prop added to this
// file needs its call here and a child in scenes.cpp before a player can meet it.
void addProps(platform::Library& lib) {
  addWardrobes(lib);
  addTargets(lib);
  addTubes(lib);
  addPanels(lib);
  addDoll(lib);
  addWayOut(lib);
  addLinks(lib);
}

}  // namespace level14
