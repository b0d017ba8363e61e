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
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level03/level03.h"
#include "platform/symbols.h"

namespace level03 {

using flagtable::codeText;
using flagtable::Form;
using flagtable::Scene;
using platform::Picture;
using platform::place;

namespace {

// The items in their table order.
const flagtable::ItemRows kItems = {
    {"box1", "Box"},       {"coin1", "Coin"},     {"key1", "Key"},       {"pin1", "Pin"},
    {"flower1", "Flower"}, {"flower2", "Flower"}, {"flower3", "Flower"}, {"knife", "Knife"},
    {"book1", "Book 1"},   {"book2", "Book 2"},   {"gem1", "Gem"},       {"gem2", "Gem"},
    {"gem3", "Gem"},       {"gem4", "Gem"},       {"bird1", "Bird"},
};

// Returns the 24 scenes p1 to p24: three rooms, eighteen zoom views and three close-ups. The
// rooms' hotspots are numbered 1 to 18 without a break across the rooms, and lead to the eighteen
// zoom views, one spot for each. The close-ups p7, p15 and p17 have no hotspot; they are tied to
// the box and the two books by .inspect in tables(). The label is the key that hotspots, rules,
// inspect and closeRows use, so renaming a scene means changing it in those places too.
std::vector<Scene> scenes() {
  // Short names for the two forms that rows spell out. A row without .form, such as p4, is a zoom
  // view and relies on the default in Scene, so a new room or close-up must state its form or it
  // will be taken for a zoom view.
  const Form R = Form::Room, C = Form::CloseUp;
  // Clips are placed by the symbol names registered in addClips. The curtain in p11 and the hatch
  // in p18 share the position of the lock they hide, run from frame 1 to INT_MAX so that no frame
  // change drops them, and use depth 12 to lie above it. The seven scenes with a drop rule, p8,
  // p9, p10, p12, p14, p23 and p24, all name their target door1; keep that name when adding
  // another. The .sets entries of p4, p6 and p19 are the gates of the desk, box and safe locks.
  return {
      {.label = "p1",
       .form = R,
       .title = "Hall",
       .hotspots = {flagtable::roomSpot(1, "p5", "Desk", Picture::Desk),
                    flagtable::roomSpot(2, "p9", "Chest", Picture::Chest),
                    flagtable::roomSpot(3, "p13", "Shelf", Picture::Shelf),
                    flagtable::roomSpot(4, "p20", "Safe", Picture::Safe),
                    flagtable::roomSpot(5, "p23", "Altar", Picture::Altar),
                    flagtable::roomSpot(6, "p24", "Exit door", Picture::Door)},
       .clips = {place("asdfsecs_76", "knife_seen", 615, 352)}},
      {.label = "p2",
       .form = R,
       .title = "Study",
       .hotspots = {flagtable::roomSpot(7, "p6", "Poster", Picture::Poster),
                    flagtable::roomSpot(8, "p10", "Cupboard", Picture::Cupboard),
                    flagtable::roomSpot(9, "p11", "Bookcase", Picture::Bookcase),
                    flagtable::roomSpot(10, "p18", "Cabinet", Picture::Cabinet),
                    flagtable::roomSpot(11, "p19", "Painting", Picture::Painting),
                    flagtable::roomSpot(12, "p21", "Table", Picture::Table)},
       .clips = {place("asdfa_79", "gem3_seen", 615, 352)}},
      {.label = "p3",
       .form = R,
       .title = "Workshop",
       .hotspots = {flagtable::roomSpot(13, "p4", "Board", Picture::Board),
                    flagtable::roomSpot(14, "p8", "Coin box", Picture::Box),
                    flagtable::roomSpot(15, "p12", "Basket", Picture::Basket),
                    flagtable::roomSpot(16, "p14", "Vase", Picture::Vase),
                    flagtable::roomSpot(17, "p16", "Tile board", Picture::Puzzle),
                    flagtable::roomSpot(18, "p22", "Mirror", Picture::Mirror)},
       .clips = {place("asdfWEDf_94", "gem4_seen", 615, 352)}},
      {.label = "p4", .title = "Board", .sets = {"check1"}, .clips = {place("Board03", "board", 200, 100)}},
      {.label = "p5", .title = "Desk", .clips = {place("GHFGHFHHH_10", "desk", 200, 90)}},
      {.label = "p6",
       .title = "Poster",
       .sets = {"check3"},
       .clips = {place("Poster03", "poster", 200, 100)}},
      {.label = "p7", .form = C, .title = "Inside the box", .clips = {place("jhjjj_95", "boxlock", 200, 90)}},
      {.label = "p8", .title = "Coin box", .clips = {place("xzcc_80", "door1", 250, 95)}},
      {.label = "p9", .title = "Chest", .clips = {place("cZxcc_13", "door1", 250, 95)}},
      {.label = "p10", .title = "Cupboard", .clips = {place("cc_73", "door1", 250, 95)}},
      {.label = "p11",
       .title = "Bookcase",
       .clips = {place("VCZXZCCX_87", "bookcaselock", 200, 90),
                 place("kjtkjtkjtj_103", "curtain", 200, 90, 1, INT_MAX, 12)}},
      {.label = "p12", .title = "Basket", .clips = {place("xxxxxxxx_83", "door1", 250, 95)}},
      {.label = "p13",
       .title = "Shelf",
       .clips = {place("Shelf03", "shelf", 250, 250), place("Symbol97_101", "knifeholder", 400, 215)}},
      {.label = "p14", .title = "Vase", .clips = {place("ZXX_85", "door1", 250, 95)}},
      {.label = "p15", .form = C, .title = "Book 1", .clips = {place("Page15", "page", 200, 100)}},
      {.label = "p16",
       .title = "Tile board",
       .clips = {place("Symbol15copy3_102", "tiles", 300, 90), place("TileRule03", "rule", 30, 110)}},
      {.label = "p17", .form = C, .title = "Book 2", .clips = {place("Page17", "page", 200, 100)}},
      {.label = "p18",
       .title = "Cabinet",
       .clips = {place("CCCC_77", "cabinetlock", 230, 90),
                 place("XCZCX_104", "hatch", 230, 90, 1, INT_MAX, 12)}},
      {.label = "p19",
       .title = "Painting",
       .sets = {"check8"},
       .clips = {place("Painting03", "painting", 200, 100)}},
      {.label = "p20", .title = "Safe", .clips = {place("ZXCCZC_15", "safe", 230, 90)}},
      {.label = "p21",
       .title = "Table",
       .clips = {place("Table03", "table", 250, 250), place("Symbol101_105", "gemholder3", 400, 215)}},
      {.label = "p22",
       .title = "Mirror",
       .clips = {place("cxvbgfdb_21", "copy", 120, 90), place("Symbol102_107", "gemholder4", 640, 215)}},
      {.label = "p23", .title = "Altar", .clips = {place("XZCCCC_18", "door1", 230, 95)}},
      {.label = "p24",
       .title = "Exit door: place the bird",
       .clips = {place("Symbol1copy26_7", "door1", 300, 95)}},
  };
}

}  // namespace

// Gives the game clip, the clip builders and the level root one shared set of tables. It is built
// on the first call, whoever makes it: on a first load that is addClips, which needs the item
// names before the root exists. Nothing that runs while the tables are being built, scenes()
// included, may call tables() itself, because entering a static's initialisation again from within
// is undefined behaviour. Data needed by both sides, such as the codes and kItems, is therefore
// read directly.
const flagtable::Tables& tables() {
  // The flag list joins the item flags with check1 to check9 and anim_played1 and anim_played2; a
  // tenth check needs the count raised. A closeRows entry names a close-up, a flag and an item:
  // after coin1 is taken in p7, closing it uses up box1. The books follow the same pattern with
  // book2_taken and gem1_taken. The walkthrough writes its codes from the lock constants, but the
  // list of turns in step 6 is fixed text, so a change to the start or target layout in
  // RotationBoard calls for a new list.
  static const flagtable::Tables
      t =
          flagtable::withBacks(
              {
                  .flags = flagtable::joined({flagtable::itemFlags(kItems), flagtable::numbered("check", 9),
                                              flagtable::numbered("anim_played", 2)}),
                  .scenes = scenes(),
                  .rooms = 3,
                  .rules = {flagtable::setRule("p14", "flower", 3), flagtable::itemRule("p8", "coin1"),
                            flagtable::itemRule("p9", "key1"), flagtable::itemRule("p10", "pin1"),
                            flagtable::itemRule("p12", "knife"), flagtable::setRule("p23", "gem", 4),
                            flagtable::itemRule("p24", "bird1")},
                  .inspect = {{"box1", "p7"}, {"book1", "p15"}, {"book2", "p17"}},
                  .closeRows = {{"p7", "coin1_taken", "box1"},
                                {"p15", "book2_taken", "book1"},
                                {"p17", "gem1_taken", "book2"}},
                  .itemNames = flagtable::itemNames(kItems),
                  .title = "Level 3: the tile board and the bird",
                  .instructions = {"Look around the three rooms: tap a marked spot to look closer.",
                                   "Tap an item to pick it up; it goes into the strip at the bottom.",
                                   "Drag an item from the strip onto what it belongs to.",
                                   "Tap the box or a book in the strip to look inside.",
                                   "Every code is written somewhere. Find the bird and leave!"},
                  .walkthrough =
                      {
                          "1. Workshop, Board: desk lock " + codeText(kDeskCode, " ") +
                              ". Hall, Desk: set it -> box.",
                          "2. Study, Poster: box lock " + codeText(kBoxCode, " ") +
                              ". Tap the box in the strip,",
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
                          "8. Tap book 1: bookcase lock " + codeText(kBookcaseCode, " ") + ".",
                          "   Study, Bookcase: set it -> book 2.",
                          "9. Tap book 2: cabinet lock " + codeText(kCabinetCode, " ") +
                              ". Study, Cabinet -> gem.",
                          "10. Study, Painting: safe " + codeText(kSafeCode, " ") + ". Hall, Safe -> gem.",
                          "11. Study, Table and Workshop, Mirror: one gem each.",
                          "12. Hall, Altar: drop the four gems -> bird.",
                          "13. Hall, Exit door: drop the bird. Well done!",
                          "(A dial past its number? Step back and return to start again.)",
                      },
                  .setting = platform::settings::kHall,
                  .roomSettings = {{"p2", platform::settings::kStudy}, {"p3", platform::settings::kWorkshop}},
              });
  // The reference stays valid after the call because the object is static, so the game clip can be
  // constructed from it directly. The tables are const and describe the level only; progress is
  // kept apart from them, in variables looked up by flag name, as the tile board does with check5.
  return t;
}

}  // namespace level03
