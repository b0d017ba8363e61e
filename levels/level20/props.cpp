// Level 20's tapped props and item targets: lids that offer an item, two item
// holders, the cover of a lock, two link buttons, the weight holder, the screw
// panel, the apple, the drawing board, the magnifier's glass case, the panel
// the tile swap opens, and the four clue reveals.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;
using platform::Placement;

namespace {

using P = platform::Picture;

// Registers tapped props and item targets in the symbol library. Most blocks first build art with
// a caption for each span of frames, hang code cards on it where a code is told, then pass it with
// a row of flags and frames to an engine helper under the symbol's name. Props and locks are tied
// together by flag names, such as puzzlesolved7, which the tile swap names as its solved flag and
// the tile panel as its trigger. The digits on the cards come from the constants in level20.h that
// the dial locks also check, so a code is changed there and nowhere else.
void addLids(platform::Library& lib) {
  // In each row rest is the frame right after release, and itemFlag is the taken flag that
  // items.cpp gives for the same item. The numbers in the two need not agree: kButton4 goes with
  // dbut_taken1, because the panel's buttons count from 1 again while the ids run on.
  addToldOpenables(lib, {
                            {.symbol = "flower2copy2_200",
                             .flag = "open1",
                             .release = 10,
                             .rest = 11,
                             .item = kWeight2,
                             .itemFlag = "weight_taken2",
                             .caption = "Planter",
                             .picture = P::Plant},
                            {.symbol = "darecopy_208",
                             .flag = "open2",
                             .release = 12,
                             .rest = 13,
                             .item = kWeight3,
                             .itemFlag = "weight_taken3",
                             .caption = "Drawer",
                             .picture = P::Drawer},
                            {.symbol = "Symbol6copy6_269",
                             .flag = "open7",
                             .release = 11,
                             .rest = 12,
                             .item = kButton4,
                             .itemFlag = "dbut_taken1",
                             .caption = "Cupboard",
                             .picture = P::Cupboard},
                            {.symbol = "Symbol6copy5_71",
                             .flag = "open11",
                             .release = 10,
                             .rest = 11,
                             .item = kButton3,
                             .itemFlag = "button_taken3",
                             .caption = "Cupboard",
                             .picture = P::Cupboard},
                            {.symbol = "Symbol69copy_309",
                             .flag = "open12",
                             .release = 8,
                             .rest = 9,
                             .item = kRemote,
                             .itemFlag = "remote_taken",
                             .caption = "Drawer",
                             .picture = P::Drawer},
                            {.symbol = "Symbol3_894",
                             .flag = "open15",
                             .release = 10,
                             .rest = 11,
                             .item = kBulb2,
                             .itemFlag = "bulb_taken2",
                             .caption = "Crate",
                             .picture = P::Crate},
                            {.symbol = "Symbol4copy13_895",
                             .flag = "open16",
                             .release = 10,
                             .rest = 11,
                             .item = kBulb3,
                             .itemFlag = "bulb_taken3",
                             .caption = "Basket",
                             .picture = P::Basket},
                            {.symbol = "Symbol46_915",
                             .flag = "open18",
                             .release = 10,
                             .rest = 11,
                             .item = kPencil2,
                             .itemFlag = "pencil_taken2",
                             .caption = "Pencil box",
                             .picture = P::Box},
                            {.symbol = "Symbol46copy_924",
                             .flag = "open19",
                             .release = 10,
                             .rest = 11,
                             .item = kPencil3,
                             .itemFlag = "pencil_taken3",
                             .caption = "Pencil case",
                             .picture = P::Box},
                            {.symbol = "rejrs_262",
                             .flag = "open8",
                             .release = 11,
                             .rest = 12,
                             .item = kButton5,
                             .itemFlag = "dbut_taken2",
                             .caption = "Chest",
                             .picture = P::Chest},
                            {.symbol = "srh_232",
                             .flag = "open5",
                             .release = 11,
                             .rest = 12,
                             .item = kKnife,
                             .itemFlag = "knife_taken",
                             .caption = "Small box",
                             .picture = P::Box},
                            {.symbol = "tsjsrt_265",
                             .flag = "open9",
                             .release = 8,
                             .rest = 9,
                             .item = kButton6,
                             .itemFlag = "dbut_taken3",
                             .caption = "Box",
                             .picture = P::Box},
                        });
  // The spans cover frames 1 to 5 without a gap and follow the row below: 4 is the last opening
  // frame and 5 the rest. A change to either number has to be made in both places.
  PropArt cover = told(lib, "Symbol10copy3_896", "Cover", P::Hatch, 5,
                       {{1, 1, "A cover. Tap it to open it."}, {2, 4, "Opening..."}, {5, 5, "Open."}});
  // Placed on frame 5 alone, so the code stays hidden while the cover is shut or still opening.
  cover.extra.push_back(
      codeCard(lib, "Code_cover", "Four-dial box (room 7)", {codeText(kCoverCode)}, 5, 5, {0, -30}));
  // The flag open17 is also the gate of the four-dial box in locks.cpp, so renaming it here alone
  // would cut that lock off from its clue.
  addOpenable(lib, "Symbol10copy3_896", {.flag = "open17", .release = 4, .rest = 5}, cover);
  addItemHolder(
      lib, "flower2copy_191", {kWeight1, "weight_taken1"},
      told(lib, "flower2copy_191", "Flower pot", P::FlowerPot, 1, {{1, 1, "A weight in the soil."}}));
  addItemHolder(lib, "rhest_27", {kButton2, "button_taken2"},
                told(lib, "rhest_27", "Tray", P::Plate, 1, {{1, 1, "A button on a tray."}}, 220, 160));
  // The number k picks the symbol and ends the caption, the page name and the link's anchor, so
  // the two buttons differ in nothing else.
  for (int k = 1; k <= 2; ++k)
    addLinkButton(
        lib, k == 1 ? "BVBNcopy_2" : "XCVVcopy_3",
        platform::pictured(platform::button(150, 56, "Game portal " + std::to_string(k), {}, kButtonFace),
                           P::Computer),
        "portalPage" + std::to_string(k), "walkthroughs/developer.html#portal-" + std::to_string(k));
}

// A slot clip of a panel, guarded by its own used flag.
void slots(platform::Library& lib, const std::vector<const char*>& symbols, const std::string& family,
           std::vector<std::pair<int, int>> frames, int firstItem) {
  // Symbol k gets flag number k + 1 and item firstItem + k, so the ids must follow one another in
  // ItemId and frames must hold at least one pair for each symbol. For the weights, k = 2 gives
  // weight_hitted3 and kWeight3.
  for (std::size_t k = 0; k < symbols.size(); ++k)
    addSlot(lib, symbols[k], family + std::to_string(k + 1), frames[k].first, frames[k].second,
            itemOf(tables().items, firstItem + static_cast<int>(k)));
}

void addTargets(platform::Library& lib) {
  // The weight holder: each weight into its own place; full, it shows its code.
  slots(lib, {"aehstcopy4_206", "aehstcopy_202", "aehstcopy3_205", "aehstcopy2_204"}, "weight_hitted",
        {{22, 23}, {22, 23}, {22, 23}, {22, 23}}, kWeight1);
  PropArt holder = told(lib, "aehst_201", "Weight holder", P::Scales, 2,
                        {{1, 1, "Four places for weights."}, {2, 2, "Full. It shows a code."}}, 400, 240);
  // Full, each place shows its digit of the safe's code.
  for (int k = 0; k < 4; ++k) {
    // The digit is also part of the card's symbol name, so the names stay distinct only while no
    // digit repeats in kWeightCode. With 4, 5, 2, 3 the first card is Code_weight4.
    std::string digit = std::to_string(kWeightCode[static_cast<std::size_t>(k)]);
    // The x values come to -135, -45, 45 and 135, the columns of the parts below, which puts each
    // digit 70 above its own weight. Frame 2 is the holder's full frame.
    holder.extra.push_back(
        codeCard(lib, "Code_weight" + digit, "", {digit}, 2, 2, {-135 + 90.0 * k, -50}, 60, 50));
  }
  // The part symbols stand in the same order as in the slots call above, and partFlags is the same
  // prefix, so part k and flag k mean the same weight. partFull repeats the second number of the
  // slots' frame pairs; if those change, it must follow. The complete flag is the gate of the
  // four-dial safe in locks.cpp.
  addItemSet(lib, "aehst_201",
             {.letter = 'w',
              .partSymbols = {"aehstcopy4_206", "aehstcopy_202", "aehstcopy3_205", "aehstcopy2_204"},
              .parts = {{-135, 20}, {-45, 20}, {45, 20}, {135, 20}},
              .partFlags = "weight_hitted",
              .partFull = 23,
              .complete = "allweight_hitted",
              .release = 2,
              .rest = 2,
              .hit = {-180, -20, 360, 80}},
             holder);
  // The screw panel: the blue screw driver first, then the orange one.
  PropArt panel = withHit(told(lib, "arhsretjcopy2_213", "Screwed panel", P::Cabinet, 151,
                               {{1, 1, "Four blue screws hold it."},
                                {2, 77, "Unscrewing..."},
                                {78, 78, "Four orange screws are left."},
                                {79, 150, "Unscrewing..."},
                                {151, 151, "Open."}}),
                          "shit");
  // The steps join without a gap: the first rests on 78 and the second starts on 79. The caption
  // spans above are cut at the same frames.
  addStaged(lib, "arhsretjcopy2_213",
            {.steps = {{.flag = "sdriver_hitted", .lockOn = 2, .lockOff = 77, .rest = 78, .label = "a2"},
                       {.flag = "sdriver_hitted2", .lockOn = 79, .lockOff = 150, .rest = 151}},
             .item = kKey4,
             .itemFlag = "key_taken4"},
            panel);
  PropArt apple =
      withHit(told(lib, "ewhsetkm_963", "Apple", P::Fruit, 25,
                   {{1, 1, "A whole apple."}, {2, 24, "Cutting..."}, {25, 25, "Cut open."}}, 240, 200),
              "khit");
  // On frame 25 only, the cut apple at rest, so a whole or half-cut apple gives nothing away.
  apple.extra.push_back(
      codeCard(lib, "Code_apple", "Lock beside it", {codeText(kAppleCode)}, 25, 25, {0, -40}, 180, 70));
  // knife_hitted is also the gate of the apple lock in locks.cpp, which ties that lock to the
  // cutting of the apple.
  addTarget(lib, "ewhsetkm_963", {.flag = "knife_hitted", .release = 24, .rest = 25}, apple);
}

// The drawing board: each pencil draws its number and comes back.
void addBoard(platform::Library& lib) {
  // Sheet k draws digit k of the exit lock's code.
  struct Drawing {
    const char* symbol;
    // The pencil's return comes before the release in all four rows: the first gives it back on
    // frame 27 and releases on 41.
    int giveBack, release, rest;
  };
  // The order of the rows matters, not the symbol names: row k goes with pencil k, flag
  // pencil_hitted k and digit k of the code. The first row therefore draws a 2.
  const Drawing drawings[] = {{.symbol = "ASA_935", .giveBack = 27, .release = 41, .rest = 42},
                              {.symbol = "JUHGFDS_941", .giveBack = 25, .release = 54, .rest = 55},
                              {.symbol = "FGB_937", .giveBack = 25, .release = 44, .rest = 45},
                              {.symbol = "FFFGR_939", .giveBack = 23, .release = 54, .rest = 55}};
  // The board has a single frame, so everything collected here is placed on frame 1 only.
  std::vector<Placement> kids;
  // The tray along the board's foot that takes the pencils.
  platform::Look tray = platform::pictured(platform::hotspot(440, 90, "Pencil tray"), P::PlacePlate);
  tray.variant = 4;
  lib.add("pmc.phit", platform::shapeSymbol(tray));
  kids.push_back(platform::place("pmc.phit", "phit", 0, 100, 1, 1, 1));
  for (int k = 1; k <= 4; ++k) {
    const Drawing& d = drawings[k - 1];
    // A sheet, blank until its pencil has drawn its number on it.
    PropArt art;
    art.look = panelPicture(90, 110, "", P::Note);
    art.extra.push_back(codeCard(lib, std::string("Code_") + d.symbol, "",
                                 {std::to_string(kDrawingCode[static_cast<std::size_t>(k - 1)])}, d.rest,
                                 d.rest, {0, 0}, 70, 60));
    // The pencil ids must stay consecutive for this sum: k = 3 gives kPencil1 + 2, which is
    // kPencil3. The four flags set up here are the gates of the exit locks in locks.cpp.
    addTarget(lib, d.symbol,
              {.flag = "pencil_hitted" + std::to_string(k),
               .release = d.release,
               .rest = d.rest,
               .giveBackFrame = d.giveBack,
               .giveBackItem = kPencil1 + k - 1},
              art);
    // The centres fall at -165, -55, 55 and 165; sheets 90 wide on a step of 110 leave 20 between
    // them and fit the board's width of 480.
    kids.push_back(platform::place(d.symbol, "p" + std::to_string(k), -165 + 110.0 * (k - 1), -20, 1, 1, 2));
  }
  // Comes last because the clip takes the finished list of children: the tray and all four sheets.
  lib.add("pmc", platform::clipSymbol(panelPicture(480, 300, "", P::Board), platform::frames(1, kids)));
}

// What the magnifier shows behind the glass: the tile swap's goal.
std::string tileOrder() {
  // Gives "Tiles, left to right: star heart leaf fish bird". The tile swap takes its faces from
  // the same table and has 1 to 5 as its goal, so reordering the table changes clue and puzzle
  // together.
  std::string text = "Tiles, left to right:";
  for (auto& f : kTileFaces) text += std::string(" ") + f.name;
  return text;
}

void addViews(platform::Library& lib) {
  // The glass case: the magnifier shows the tiles' order and comes back.
  PropArt glass = withHit(
      told(lib, "Symbol5copy8_864", "Glass case", P::DisplayCase, 35,
           {{1, 1, "Something small behind the glass."}, {2, 34, tileOrder()}, {35, 35, ""}}, 360, 220),
      "mhit");
  // Release, rest and the magnifier's return all fall on frame 34, the last frame whose caption
  // tells the order. Frame 35 has an empty caption, and total has to count it because it lies past
  // the rest. Unlike the apple's row, this one names no flag.
  addTarget(lib, "Symbol5copy8_864",
            {.release = 34, .rest = 34, .total = 35, .giveBackFrame = 34, .giveBackItem = kMagnifier}, glass);
  PropArt opened =
      told(lib, "Symbol35copy2_959", "Tile panel", P::Hatch, 12,
           {{1, 1, "Closed. The tile puzzle opens it."}, {2, 11, "Opening..."}, {12, 12, "Open."}});
  // Shown on frame 12 alone, once the panel is open; the digits are the targets of the three-dial
  // lock.
  opened.extra.push_back(
      codeCard(lib, "Code_panel", "Three-dial lock (room 6)", {codeText(kTileCode)}, 12, 12, {0, -30}));
  // puzzlesolved7 comes from the tile swap, which in turn names anim_over1 in its sceneUnless
  // field, so both strings have to match the row in locks.cpp.
  addOneShot(
      lib, "Symbol35copy2_959",
      {.played = "anim_over1", .trigger = "puzzlesolved7", .release = 11, .rest = 12, .playedAtRest = true},
      opened);
  // The clue reveals: each plays on every showing and ends on a symbol and
  // its two dials, the symbol's pair of the eight-dial code (sun, moon, star, tree).
  struct Reveal {
    const char* symbol;
    const char* clue;
    int release, rest;
    // Index of the sign in kSymbolSigns, 0 to 3; its two digits stand at 2 * pair and 2 * pair + 1
    // in kSymbolCode.
    std::size_t pair;
  };
  // Clue numbers do not follow the order of the signs: clue1 shows pair 2, the star, and clue2
  // shows pair 0, the sun. Only pair decides what is drawn.
  const Reveal reveals[] = {{.symbol = "sxssdc_339", .clue = "clue2", .release = 15, .rest = 16, .pair = 0},
                            {.symbol = "erewrr_330", .clue = "clue1", .release = 16, .rest = 17, .pair = 2},
                            {.symbol = "cccv_348", .clue = "clue3", .release = 16, .rest = 17, .pair = 3},
                            {.symbol = "WAE_852", .clue = "clue4", .release = 16, .rest = 17, .pair = 1}};
  for (auto& r : reveals) {
    // For pair 2 this takes entries 4 and 5 of the code, 2 and 1, and the card below is headed
    // "star".
    std::string code = codeText({kSymbolCode[2 * r.pair], kSymbolCode[2 * r.pair + 1]});
    PropArt art = told(lib, r.symbol, "Picture", P::Painting, r.rest,
                       {{1, r.rest - 1, "Look..."}, {r.rest, r.rest, ""}}, 220, 200);
    art.extra.push_back(codeCard(lib, std::string("Code_") + r.symbol, kSymbolSigns[r.pair], {code}, r.rest,
                                 r.rest, {0, 0}, 160, 80));
    // The row has no trigger and no played flag, only the clue it sets. The eight-dial safe in
    // locks.cpp lists all four clues among its gates, so each reveal must keep its own.
    addOneShot(lib, r.symbol, {.release = r.release, .rest = r.rest, .sets = r.clue}, art);
  }
}

}  // namespace

void addProps(platform::Library& lib) {
  // The groups pass nothing to each other directly; what they share is the library and the flag
  // names, and each code card has a symbol name of its own across all four.
  addLids(lib);
  addTargets(lib);
  addBoard(lib);
  addViews(lib);
}

}  // namespace level20
