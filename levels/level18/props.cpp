// Level 18's props: the three openables whose fronts tell the safe's digits,
// the wardrobe with two T-shirts, the hand bag and the shoe that open in
// their close-ups, the pot read through the magnifier, the box the blade
// cuts, the figure dressed piece by piece, the coin cup, the Pant's picture
// in room 2 and the way out.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using namespace engine;

namespace {

using P = platform::Picture;

// The first three give no item, which is what item 0 says, since item ids start at 1; their flags
// open1 to open3 are the gates of the three-dial safe in locks.cpp. The wardrobe, the hand bag and
// the shoe give items instead.
void addOpenables(platform::Library& lib) {
  // Each opened front of the first three gives one digit of the three-dial
  // safe, with its place.
  const char* digit = "Open: a digit is painted inside.";
  const char* safe = "Three-dial safe (room 1)";
  // The place and the index into kSafeCode must agree: with the code 4, 2, 3 the cupboard tells 4
  // for place 0, the drawer 2 for place 1 and the chest 3 for place 2. In each row the rest frame
  // directly follows the release frame.
  addToldOpenables(lib, {{.symbol = "_4AWcopy_58",
                          .flag = "open1",
                          .release = 22,
                          .rest = 23,
                          .item = 0,
                          .itemFlag = "",
                          .caption = "Cupboard",
                          .picture = P::Cupboard,
                          .open = digit,
                          .code = {placeText(0, kSafeCode[0])},
                          .codeFor = safe},
                         {.symbol = "SRT_402",
                          .flag = "open2",
                          .release = 14,
                          .rest = 15,
                          .item = 0,
                          .itemFlag = "",
                          .caption = "Drawer",
                          .picture = P::Drawer,
                          .open = digit,
                          .code = {placeText(1, kSafeCode[1])},
                          .codeFor = safe},
                         {.symbol = "_4AW_410",
                          .flag = "open3",
                          .release = 18,
                          .rest = 19,
                          .item = 0,
                          .itemFlag = "",
                          .caption = "Chest",
                          .picture = P::Chest,
                          .open = digit,
                          .code = {placeText(2, kSafeCode[2])},
                          .codeFor = safe},
                         {.symbol = "AEWHr_64",
                          .flag = "open4",
                          .release = 26,
                          .rest = 27,
                          .item = kTShirt2,
                          .itemFlag = "tshirt_taken2",
                          .caption = "Wardrobe",
                          .picture = P::Wardrobe,
                          .open = "Open: two T-shirts hang inside.",
                          .more = {{kTShirt4, "tshirt_taken4"}},
                          .reward = {-60, -20}},
                         {.symbol = "sdjasd_478",
                          .flag = "open5",
                          .release = 20,
                          .rest = 21,
                          .item = kPuzzle,
                          .itemFlag = "puzzle_taken",
                          .caption = "Hand bag",
                          .picture = P::Handbag},
                         {.symbol = "Symbol17copy2_471",
                          .flag = "open8",
                          .release = 54,
                          .rest = 55,
                          .item = kBlade,
                          .itemFlag = "blade_taken",
                          .caption = "Shoe",
                          .picture = P::Shoe,
                          .open = "The sole is open."}});
}

// The pot: each drop of the magnifier plays it, shows the code at its
// bottom and hands the magnifier back.
void addPot(platform::Library& lib) {
  // The three texts cover all 107 frames: still, looking through the magnifier, still again. The
  // code in the middle text comes from kCabinetCode, which the four-dial cabinet checks too, so
  // clue and lock change together.
  PropArt pot =
      withHit(told(lib, "Symbol48_258", "Pot", P::Pot, 107,
                   {{1, 1, "Murky water; something is written at the bottom."},
                    {2, 106, "Through the magnifier the bottom reads " + codeText(kCabinetCode) + "."},
                    {107, 107, "Murky water."}}),
              "mhit");
  // The card's frames 3 to 105 lie inside the span 2 to 106 of the magnifier text, so the code is
  // not on show while the pot stands still.
  pot.extra.push_back(codeCard(lib, "Symbol48_258.code", "Four-dial cabinet (room 3)",
                               {codeText(kCabinetCode)}, 3, 105, {0, 0}, 220, 80));
  // Unlike the box below, this target names no flag and no reward of its own. The magnifier
  // returns at frame 106, the last of the looking span, so that number has to follow any change to
  // the spans above.
  addTarget(lib, "Symbol48_258",
            {.release = 106, .rest = 106, .total = 107, .giveBackFrame = 106, .giveBackItem = kMagnifier},
            pot);
}

// Sets up the box, the figure and the coin cup. The last two are built the same way: a row
// describes the whole set, a loop adds one symbol and one position for each piece, and only then
// is the set registered. The figure's reward is the sixth coin, so the cup cannot be filled before
// the man is dressed.
void addTargets(platform::Library& lib) {
  addTarget(
      lib, "arejcopy3_377",
      {.flag = "blade_hitted", .release = 45, .rest = 46, .item = kTShirt3, .itemFlag = "tshirt_taken3"},
      withHit(told(lib, "arejcopy3_377", "Box", P::Box, 46,
                   {{1, 1, "Taped shut all round."}, {2, 45, "Cutting the tape..."}, {46, 46, "Open."}}),
              "bhit"));
  // The figure: each piece of clothing, once put on, plays into where it is
  // worn, a clip of its own under the input lock.
  ItemSetRow man{.letter = 'd',
                 .partFlags = "dress_hitted",
                 .partFull = kPartsGuardThemselves,
                 .complete = "alldress_hitted",
                 .release = 23,
                 .rest = 24,
                 .item = kCoin6,
                 .itemFlag = "coin_taken6",
                 .hit = {-110, -130, 220, 260}};
  // Each piece's clip, where it is worn and its size (the tie at the collar,
  // above the shirt) and its last frame.
  struct Worn {
    const char* symbol;
    // The offset grows downwards, from the cap at -140 to the pant at 100; x is 0 for all four.
    double y, size;
    int release;
  };
  // The order must be that of kClothes, because the loop below pairs the two by index.
  const Worn worn[] = {{.symbol = "Symbol3copy10_489", .y = -140, .size = 60, .release = 27},
                       {.symbol = "Symbol4copy10_491", .y = -45, .size = 40, .release = 13},
                       {.symbol = "Symbol1copy10_485", .y = 15, .size = 80, .release = 27},
                       {.symbol = "Symbol2copy15_487", .y = 100, .size = 90, .release = 27}};
  // The 4 stands for the length of worn, of kClothes and of the dress_hitted family in flags.cpp;
  // a fifth piece needs all of them extended.
  for (int k = 0; k < 4; ++k) {
    const Worn& w = worn[k];
    // Index 0, the cap, gets the flag dress_hitted1. The picture is taken from the item itself, so
    // the worn piece matches its icon. This reads tables(), so it must not run while the tables
    // are still being built.
    man.partSymbols.push_back(
        addPicturePart(lib, w.symbol, "dress_hitted" + std::to_string(k + 1), w.release,
                       itemPicture(engine::itemOf(tables().items, kClothes[k]), w.size)));
    // Pushed in the same turn as the symbol, so that both lists keep the same index for a piece.
    man.parts.push_back({0, w.y});
  }
  addItemSet(lib, "haercopy3_480", man,
             told(lib, "haercopy3_480",
                  {.caption = "Man",
                   .picture = P::Figure,
                   .total = 24,
                   .parts = {{1, 1, "Dress him: cap, tie, shirt and pant."},
                             {2, 23, "He turns round..."},
                             {24, 24, "A coin!"}},
                   .w = 300,
                   .h = 300,
                   .reward = {120, -80}}));
  // Each coin drops into its place, a clip of its own under the input lock.
  ItemSetRow cup{.letter = 'c',
                 .partFlags = "coin_hitted",
                 .partFull = kPartsGuardThemselves,
                 .complete = "allcoin_hitted",
                 .release = 18,
                 .rest = 19,
                 .item = kBlueCluePaper,
                 .itemFlag = "clue_taken3",
                 .hit = {-150, -60, 300, 120}};
  // The places from left to right, each with the last frame of its clip; the lengths differ, so a
  // symbol and its number must be moved together.
  const std::pair<const char*, int> places[] = {{"ffdf_458", 13},  {"rrg_459", 13},  {"grg_453", 16},
                                                {"hthth_457", 15}, {"htht_456", 15}, {"hghh_455", 15}};
  for (int k = 0; k < 6; ++k) {
    // Any coin fits any place as far as the picture goes: all six items share one colour and
    // picture, so kCoin1 stands for them all.
    cup.partSymbols.push_back(addPicturePart(lib, places[k].first, "coin_hitted" + std::to_string(k + 1),
                                             places[k].second,
                                             itemPicture(engine::itemOf(tables().items, kCoin1), 40)));
    // The places run from -125 to -125 + 50 * 5 = 125, centred on the cup. A picture of size 40
    // then reaches 145 at the outer ends, inside the hit area's 150.
    cup.parts.push_back({-125.0 + 50 * k, 30});
  }
  // The blue Clue Paper given here is the one the switch panel uses, so the way to the Document
  // leads through this cup.
  addItemSet(lib, "raeh_450", cup,
             told(lib, "raeh_450",
                  {.caption = "Coin cup",
                   .picture = P::Cup,
                   .total = 19,
                   .parts = {{1, 1, "Six places for six coins."},
                             {2, 18, "The cup tips over..."},
                             {19, 19, "A clue paper!"}},
                   .w = 340,
                   .h = 220,
                   .reward = {0, -60}}));
}

void addPantAndDoor(platform::Library& lib) {
  PropArt pant;
  pant.look = platform::look(platform::LookKind::None, 40, 40, "", true);
  pant.rewardAt = {0, 0};
  // The picture's name is built from the item id: kPant is 13, so it is "pic13". Moving kPant in
  // the enum changes the name.
  addTakenPicture(lib, "Symbol5copy4_240",
                  {.item = kPant, .flag = "dress_taken4", .picture = "pic" + std::to_string(kPant)}, pant);
  // Here the opening leads to the scene "end" instead of giving an item. The release frame 70, the
  // rest frame 71 and the three text spans describe the same 71 frames and must be changed
  // together.
  addOpenable(
      lib, "sdfedf_493", {.flag = "open7", .release = 70, .rest = 71, .endScene = "end"},
      told(
          lib, "sdfedf_493", "The way out", P::Door, 71,
          {{1, 1, "The Document shows a door. Tap it to open it."}, {2, 70, "Opening..."}, {71, 71, "Open!"}},
          220, 280));
}

}  // namespace

// makeRoot passes this to the level's root along with the scene symbols and the locks. Each helper
// registers its props under symbol names of its own, which must stay unique in the library and
// match the names the scenes place.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addPot(lib);
  addTargets(lib);
  addPantAndDoor(lib);
}

}  // namespace level18
