// Level 22's props: the two whole-clip pickups, the nine targets of the
// item-use rules (one a door, one staged), the three openables, the four
// clue-piece displays and the assembled clue. Every reward is the child
// `mc` (the cupboard's `mc1`); the two whole-clip pickups are the clip itself.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

using namespace engine;

namespace {

using P = platform::Picture;

void addPickups(platform::Library& lib) {
  const std::pair<const char*, int> rows[] = {{"Axe_pickup", kAxe}, {"Lighter_pickup", kLighter}};
  for (auto& [symbol, n] : rows) {
    PropArt art;
    art.look = itemPicture(itemOf(tables().items, n), 64);
    addItemHolder(lib, symbol, {.item = n, .flag = itemOf(tables().items, n).takenFlag, .whole = true}, art);
  }
}

// The targets that give the next item, each played by its item's rule: the
// used flag is that item's name + "_hit".
void addTargets(platform::Library& lib) {
  addToldTargets(lib, tables().items,
                 {
                     {.symbol = "Log_aanim",
                      .caption = "Log pile",
                      .picture = P::Tree,
                      .flag = "i1_hit",
                      .release = 21,
                      .reward = kMushroom,
                      .before = "A thick log. Something grows inside.",
                      .during = "Chopping...",
                      .after = "A mushroom was inside."},
                     {.symbol = "Pot_manim",
                      .caption = "Soup pot",
                      .picture = P::Pot,
                      .flag = "i2_hit",
                      .release = 14,
                      .reward = kKey1,
                      .before = "The soup wants a mushroom.",
                      .during = "Stirring...",
                      .after = "A key lay at the bottom."},
                     {.symbol = "Chest_kanim",
                      .caption = "Chest",
                      .picture = P::Chest,
                      .flag = "i4_hit",
                      .release = 19,
                      .reward = kLetter,
                      .before = "A locked chest: a silver keyhole.",
                      .during = "Unlocking...",
                      .after = "A letter was inside."},
                     {.symbol = "Hatch_sanim",
                      .caption = "Screwed hatch",
                      .picture = P::Hatch,
                      .flag = "i7_hit",
                      .release = 15,
                      .reward = kBucket,
                      .before = "Four screws hold it shut.",
                      .during = "Unscrewing...",
                      .after = "A bucket stood behind it."},
                     {.symbol = "Sink_banim",
                      .caption = "Sink",
                      .picture = P::Sink,
                      .flag = "i8_hit",
                      .release = 28,
                      .reward = kWaterBucket,
                      .before = "A running tap.",
                      .during = "Filling the bucket...",
                      .after = "A bucket of water."},
                     {.symbol = "Plant_wanim",
                      .caption = "Dry plant",
                      .picture = P::FlowerPot,
                      .flag = "i9_hit",
                      .release = 13,
                      .reward = kBall,
                      .before = "A dry plant in a deep pot.",
                      .during = "Watering...",
                      .after = "A ball floated up."},
                     {.symbol = "Candle_lanim",
                      .caption = "Big candle",
                      .picture = P::Candle,
                      .flag = "i13_hit",
                      .release = 20,
                      .reward = kMagnet,
                      .before = "A wax candle with something inside.",
                      .during = "Melting...",
                      .after = "A magnet was in the wax."},
                 },
                 "", "mc");
  // The door of "zoom4": no animation; open, it shows the way into "main3".
  PropArt door = withHit(told(lib, "Door_kanim", "Locked door", P::Door, 3,
                              {{1, 1, "Locked: a brass keyhole."}, {2, 3, "Open: go through."}}, 260, 230),
                         "hit");
  addTarget(lib, "Door_kanim",
            {.flag = itemName(kKey1) + "_hit", .release = 2, .rest = 3, .sceneButton = "main3"}, door);
  // The sand pit: the Magnet pulls the iron out first, then the Shovel digs.
  addStaged(
      lib, "Pit_sanim",
      {.steps = {{.flag = itemName(kMagnet) + "_hit", .lockOn = 2, .lockOff = 18, .rest = 19, .label = "a1"},
                 {.flag = itemName(kShovel) + "_hit", .lockOn = 20, .lockOff = 75, .rest = 76}},
       .item = kCluePiece4,
       .itemFlag = itemOf(tables().items, kCluePiece4).takenFlag,
       .rewardChild = "mc"},
      told(lib, "Pit_sanim", "Sand pit", P::Crate, 76,
           {{1, 1, "Iron scraps lie on the sand."},
            {2, 18, "The magnet pulls the scraps away..."},
            {19, 19, "Clean sand: something is buried. Dig."},
            {20, 75, "Digging..."},
            {76, 76, "A clue piece was buried."}}));
}

// Each opens on one silent tap of the whole clip, which then takes no more.
void addOpenables(platform::Library& lib) {
  addOpenable(lib, "Cupboard_ps1",
              {.flag = "puzzlesolved1",
               .release = 0,
               .rest = 2,
               .item = kKey2,
               .itemFlag = itemOf(tables().items, kKey2).takenFlag,
               .rewardChild = "mc1",
               .wholeClip = true},
              told(lib, "Cupboard_ps1", "Small cupboard", P::Cupboard, 2,
                   {{1, 1, "Closed. Tap to open it."}, {2, 2, "Open."}}));
  addOpenable(lib, "Cover_ps9", {.flag = "puzzlesolved9", .release = 0, .rest = 3, .wholeClip = true},
              told(lib, "Cover_ps9", "Switch cover", P::Cabinet, 3,
                   {{1, 1, "A cover over the switches' wires. Tap it."},
                    {2, 3, "Open: the nine switches have power."}}));
  // The lid over the picture tiles: open, it shows the way in.
  addOpenable(
      lib, "Lid_ps6",
      {.flag = "puzzlesolved6", .release = 25, .rest = 26, .wholeClip = true, .sceneButton = "zoom17"},
      told(lib, "Lid_ps6", "Lid", P::Hatch, 26,
           {{1, 1, "A lid in the wall. Tap to lift it."},
            {2, 25, "Lifting..."},
            {26, 26, "Open: look closer."}},
           240, 120, {0, 0}));
}

// The four clue-piece displays and the assembled clue of "iner2".
void addCluePieces(platform::Library& lib) {
  // Piece k shows digit k of the exit chest's code.
  const int pieces[] = {kCluePiece1, kCluePiece2, kCluePiece3, kCluePiece4};
  std::vector<std::string> all;
  for (std::size_t k = 0; k < 4; ++k) {
    int n = pieces[k];
    PropArt art;
    art.look = platform::pictured(platform::clue(90, 90, "", {std::to_string(kPiecesCode[k])}), P::Piece);
    addMirror(lib, "Piece_" + itemName(n), {itemOf(tables().items, n).takenFlag}, art);
    all.push_back(itemOf(tables().items, n).takenFlag);
  }
  PropArt whole;
  whole.look = platform::label(380, 40, "", 16);
  addCard(lib, "Clue_whole.wait", "", {"Find all four clue pieces."}, 360, 60);
  addCard(lib, "Clue_whole.code", "Four-dial chest (room 15)", {codeText(kPiecesCode)}, 360, 90);
  whole.extra.push_back(platform::place("Clue_whole.wait", "wait", 0, 0, 1, 1, 2));
  whole.extra.push_back(platform::place("Clue_whole.code", "code", 0, 0, 2, 2, 2));
  addStillReveal(lib, "Clue_whole", {.needs = all, .sets = "Clue6_Saw"}, whole);
}

}  // namespace

void addProps(platform::Library& lib) {
  addPickups(lib);
  addTargets(lib);
  addOpenables(lib);
  addCluePieces(lib);
}

}  // namespace level22
