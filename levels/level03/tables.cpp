// Level 3's tables: where everything stands is written here once.
//
// Hall p1:     Desk p5 (desk lock -> box), Chest p9 (takes the key -> pin),
//              Shelf p13 (knife), Safe p20 (safe lock -> gem 2),
//              Altar p23 (four gems -> bird), Exit door p24 (takes the bird).
// Study p2:    Poster p6 (box lock's code), Cupboard p10 (takes the pin -> flower 1),
//              Bookcase p11 (curtain, bookcase lock -> book 2), Cabinet p18 (hatch,
//              cabinet lock -> gem 1), Painting p19 (safe's code), Table p21 (gem 3).
// Workshop p3: Board p4 (desk lock's code), Coin box p8 (takes the coin -> key),
//              Basket p12 (takes the knife -> flower 2), Vase p14 (three flowers -> book 1),
//              Tile board p16 (rotation puzzle -> flower 3), Mirror p22 (the tile
//              board's copy, gem 4).
// Close-ups:   p7 inside the box (box lock -> coin), p15 book 1 (bookcase lock's
//              code), p17 book 2 (cabinet lock's code).
// The rooms show a picture of the knife, gem 3 and gem 4 until each is taken.
#include "levels/level03/level03.h"
#include "platform/symbols.h"

namespace level03 {

using flagtable::Form;
using flagtable::Hotspot;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// Six hotspots per room on a grid of three columns and two rows.
Hotspot spot(int n, const std::string& target, int col, int row, const std::string& caption, Picture p) {
  return {n, target, {95.0 + 215.0 * col, 70.0 + 135.0 * row, 180, 115}, caption, p};
}

// The item ids in their table order.
const char* const kItems[] = {"box1",  "coin1", "key1", "pin1", "flower1", "flower2", "flower3", "knife",
                              "book1", "book2", "gem1", "gem2", "gem3",    "gem4",    "bird1"};

std::vector<std::string> flags() {
  std::vector<std::string> f;
  for (auto* suffix : {"_taken", "_hitted"})
    for (auto* item : kItems) f.push_back(std::string(item) + suffix);
  for (int k = 1; k <= 9; ++k) f.push_back("check" + std::to_string(k));
  f.push_back("anim_played1");
  f.push_back("anim_played2");
  return f;
}

std::vector<Scene> scenes() {
  const Form R = Form::Room, Z = Form::Zoom, C = Form::CloseUp;
  return {
      {"p1",
       R,
       "Hall",
       {spot(1, "p5", 0, 0, "Desk", Picture::Desk), spot(2, "p9", 1, 0, "Chest", Picture::Chest),
        spot(3, "p13", 2, 0, "Shelf", Picture::Shelf), spot(4, "p20", 0, 1, "Safe", Picture::Safe),
        spot(5, "p23", 1, 1, "Altar", Picture::Altar), spot(6, "p24", 2, 1, "Exit door", Picture::Door)},
       {},
       {place("asdfsecs_76", "knife_seen", 615, 352)}},
      {"p2",
       R,
       "Study",
       {spot(7, "p6", 0, 0, "Poster", Picture::Poster), spot(8, "p10", 1, 0, "Cupboard", Picture::Cupboard),
        spot(9, "p11", 2, 0, "Bookcase", Picture::Bookcase),
        spot(10, "p18", 0, 1, "Cabinet", Picture::Cabinet),
        spot(11, "p19", 1, 1, "Painting", Picture::Painting), spot(12, "p21", 2, 1, "Table", Picture::Table)},
       {},
       {place("asdfa_79", "gem3_seen", 615, 352)}},
      {"p3",
       R,
       "Workshop",
       {spot(13, "p4", 0, 0, "Board", Picture::Board), spot(14, "p8", 1, 0, "Coin box", Picture::Box),
        spot(15, "p12", 2, 0, "Basket", Picture::Basket), spot(16, "p14", 0, 1, "Vase", Picture::Vase),
        spot(17, "p16", 1, 1, "Tile board", Picture::Puzzle),
        spot(18, "p22", 2, 1, "Mirror", Picture::Mirror)},
       {},
       {place("asdfWEDf_94", "gem4_seen", 615, 352)}},
      {"p4", Z, "Board", {}, {"check1"}, {place("Board03", "board", 200, 100)}},
      {"p5", Z, "Desk", {}, {}, {place("GHFGHFHHH_10", "desk", 200, 90)}},
      {"p6", Z, "Poster", {}, {"check3"}, {place("Poster03", "poster", 200, 100)}},
      {"p7", C, "Inside the box", {}, {}, {place("jhjjj_95", "boxlock", 200, 90)}},
      {"p8", Z, "Coin box", {}, {}, {place("xzcc_80", "door1", 250, 95)}},
      {"p9", Z, "Chest", {}, {}, {place("cZxcc_13", "door1", 250, 95)}},
      {"p10", Z, "Cupboard", {}, {}, {place("cc_73", "door1", 250, 95)}},
      {"p11",
       Z,
       "Bookcase",
       {},
       {},
       {place("VCZXZCCX_87", "bookcaselock", 200, 90),
        place("kjtkjtkjtj_103", "curtain", 200, 90, 1, INT_MAX, 12)}},
      {"p12", Z, "Basket", {}, {}, {place("xxxxxxxx_83", "door1", 250, 95)}},
      {"p13",
       Z,
       "Shelf",
       {},
       {},
       {place("Shelf03", "shelf", 250, 250), place("Symbol97_101", "knifeholder", 400, 215)}},
      {"p14", Z, "Vase", {}, {}, {place("ZXX_85", "door1", 250, 95)}},
      {"p15", C, "Book 1", {}, {}, {place("Page15", "page", 200, 100)}},
      {"p16",
       Z,
       "Tile board",
       {},
       {},
       {place("Symbol15copy3_102", "tiles", 300, 90), place("TileRule03", "rule", 30, 110)}},
      {"p17", C, "Book 2", {}, {}, {place("Page17", "page", 200, 100)}},
      {"p18",
       Z,
       "Cabinet",
       {},
       {},
       {place("CCCC_77", "cabinetlock", 230, 90), place("XCZCX_104", "hatch", 230, 90, 1, INT_MAX, 12)}},
      {"p19", Z, "Painting", {}, {"check8"}, {place("Painting03", "painting", 200, 100)}},
      {"p20", Z, "Safe", {}, {}, {place("ZXCCZC_15", "safe", 230, 90)}},
      {"p21",
       Z,
       "Table",
       {},
       {},
       {place("Table03", "table", 250, 250), place("Symbol101_105", "gemholder3", 400, 215)}},
      {"p22",
       Z,
       "Mirror",
       {},
       {},
       {place("cxvbgfdb_21", "copy", 120, 90), place("Symbol102_107", "gemholder4", 640, 215)}},
      {"p23", Z, "Altar", {}, {}, {place("XZCCCC_18", "door1", 230, 95)}},
      {"p24", Z, "Exit door: place the bird", {}, {}, {place("Symbol1copy26_7", "door1", 300, 95)}},
  };
}

flagtable::Tables make() {
  flagtable::Tables t;
  t.setting = platform::settings::kHall;
  t.roomSettings = {{"p2", platform::settings::kStudy}, {"p3", platform::settings::kWorkshop}};
  t.flags = flags();
  t.scenes = scenes();
  t.rooms = 3;
  for (auto* z : {"p5", "p9", "p13", "p20", "p23", "p24"}) t.back[z] = "p1";
  for (auto* z : {"p6", "p10", "p11", "p18", "p19", "p21"}) t.back[z] = "p2";
  for (auto* z : {"p4", "p8", "p12", "p14", "p16", "p22"}) t.back[z] = "p3";
  t.rules = {{"p14", "flower", 3, ""}, {"p8", "coin1", 0, ""}, {"p9", "key1", 0, ""},  {"p10", "pin1", 0, ""},
             {"p12", "knife", 0, ""},  {"p23", "gem", 4, ""},  {"p24", "bird1", 0, ""}};
  t.inspect = {{"box1", "p7"}, {"book1", "p15"}, {"book2", "p17"}};
  t.closeRows = {
      {"p7", "coin1_taken", "box1"}, {"p15", "book2_taken", "book1"}, {"p17", "gem1_taken", "book2"}};
  t.itemNames = {{"box1", "Box"},       {"coin1", "Coin"},     {"key1", "Key"},       {"pin1", "Pin"},
                 {"flower1", "Flower"}, {"flower2", "Flower"}, {"flower3", "Flower"}, {"knife", "Knife"},
                 {"book1", "Book 1"},   {"book2", "Book 2"},   {"gem1", "Gem"},       {"gem2", "Gem"},
                 {"gem3", "Gem"},       {"gem4", "Gem"},       {"bird1", "Bird"}};
  t.title = "Level 3: the tile board and the bird";
  t.instructions = {"Look around the three rooms: tap a marked spot to look closer.",
                    "Tap an item to pick it up; it goes into the strip at the bottom.",
                    "Drag an item from the strip onto what it belongs to.",
                    "Tap the box or a book in the strip to look inside.",
                    "Every code is written somewhere. Find the bird and leave!"};
  t.walkthrough = {
      "1. Workshop, Board: desk lock 4 5 9 6. Hall, Desk: set it -> box.",
      "2. Study, Poster: box lock 5 4 9 8. Tap the box in the strip,",
      "   set its lock -> coin. Take it and close: the box is used up.",
      "3. Workshop, Coin box: drop the coin -> key.",
      "4. Hall, Chest: drop the key -> pin.",
      "   Study, Cupboard: drop the pin -> flower.",
      "5. Hall, Shelf: knife. Workshop, Basket: drop the knife -> flower.",
      "6. Workshop, Tile board: turn the blocks until every tile sits in",
      "   the corner of its colour and sign -> flower (also in the Mirror).",
      "   One way (top/bottom left/right, M middle): TL BL M TR BR BR M",
      "   TL TR TR M BL M BR TR M BL TL M.",
      "7. Workshop, Vase: drop the three flowers -> book 1.",
      "8. Tap book 1: bookcase lock 20 9 13 5.",
      "   Study, Bookcase: set it -> book 2.",
      "9. Tap book 2: cabinet lock 7 5 3. Study, Cabinet -> gem.",
      "10. Study, Painting: safe 2 4 7. Hall, Safe -> gem.",
      "11. Study, Table and Workshop, Mirror: one gem each.",
      "12. Hall, Altar: drop the four gems -> bird.",
      "13. Hall, Exit door: drop the bird. Well done!",
      "(A dial past its number? Step back and return to start again.)",
  };
  return t;
}

}  // namespace

const flagtable::Tables& tables() {
  static const flagtable::Tables t = make();
  return t;
}

}  // namespace level03
