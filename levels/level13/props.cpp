// Level 13's props: the four little drawers, the box, the book, the pot, the
// fire, the skull, the weight target, the sword target, the button chest and
// the ring reward mirror.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using namespace engine;

namespace {

using P = platform::Picture;

void addDrawers(platform::Library& lib) {
  // The three arrays are read side by side by index, so an entry may only move together with its
  // partners. Index 2, for example, ties Sprite268copy3_201 to open3 and to Little drawer C.
  const char* symbols[] = {"Sprite268copy_169", "Sprite268copy2_199", "Sprite268copy3_201",
                           "Sprite268copy4_203"};
  const char* names[] = {"Little drawer A", "Little drawer B", "Little drawer C", "Little drawer D"};
  // These four flags are also the coin lock's gates, which is why drawers that hold nothing still
  // matter.
  const char* flags[] = {"open1", "open2", "open3", "open4"};
  std::vector<ToldOpenable> rows;
  // The count is written out, so each array must keep at least four entries.
  for (int k = 0; k < 4; ++k)
    rows.push_back({symbols[k], flags[k], 3, 4, 0, "", names[k], P::Drawer,
                    "Open. Empty, but the coin lock felt it.", "Closed. Tap to open it.", 260, 180});
  addToldOpenables(lib, rows);
}

// Each prop here is made in two halves that must agree on frame numbers: told gives the text for
// each range of frames, and addStaged gives the steps that play through those ranges. Moving a
// step without its text would leave the wrong words on screen.
void addBoxAndPot(platform::Library& lib) {
  // The ranges run from 1 to 60 without a gap. Frames 1, 11 and 60 are where the box stands still,
  // and 2 to 10 and 12 to 59 are its two movements. It has two hit names, one for each thing used
  // on it.
  PropArt box = withHits(lib,
                         told(lib, "ghgfcopy_146", "Box", P::Box, 60,
                              {{1, 1, "Screwed shut. A tool would open the screws."},
                               {2, 10, "The screws come out..."},
                               {11, 11, "The screws are out; the lid is stuck. Knock it."},
                               {12, 59, "The lid breaks open..."},
                               {60, 60, "Open."}}),
                         "ghgfcopy_146", {"thit", "hhit"});
  // The first step plays 2 to 10 and rests on 11, the second plays 12 to 59 and rests on 60. The
  // clue paper belongs to the whole prop, not to a step, and its pictures are the ones the ring
  // puzzle asks for.
  addStaged(lib, "ghgfcopy_146",
            {.steps = {{.flag = "tool_hitted", .lockOn = 2, .lockOff = 10, .rest = 11, .label = "a2"},
                       {.flag = "hammer_hitted", .lockOn = 12, .lockOff = 59, .rest = 60}},
             .item = kCluePaper1,
             .itemFlag = "cluepaper_taken"},
            box);

  // One hit name is enough although there are two steps, because the lid opens by a tap and only
  // the tumbler is brought to the pot.
  PropArt pot = withHit(told(lib, "sjrt_159", "Pot", P::Pot, 56,
                             {{1, 1, "A pot with a lid. Tap it."},
                              {2, 19, "The lid lifts..."},
                              {20, 20, "A warm brew. A clear tumbler would fill here."},
                              {21, 55, "The tumbler fills..."},
                              {56, 56, "Filled: an amber tumbler."}}),
                        "ghit");
  // The step marked .tap needs no item. The filled tumbler that comes out at the end is what the
  // fire in addTargets waits for, so the pot has to be finished before the fire can go out.
  addStaged(lib, "sjrt_159",
            {.steps = {{.flag = "open6", .lockOn = 2, .lockOff = 19, .rest = 20, .label = "a2", .tap = true},
                       {.flag = "glass_hitted", .lockOn = 21, .lockOff = 55, .rest = 56}},
             .item = kFilledTumbler,
             .itemFlag = "readyglass_taken"},
            pot);

  // The still frames are 1, 14, 28, 39, 51 and 57, and each has a text of its own that counts the
  // weights. The ranges between them are the movements.
  PropArt weights = withHit(told(lib, "sr_189", "Weight stand", P::Scales, 57,
                                 {{1, 1, "A covered stand. Tap it."},
                                  {2, 13, "The cover slides off..."},
                                  {14, 14, "Four empty pans."},
                                  {15, 27, "The first pan sinks..."},
                                  {28, 28, "One weight on. Three to go."},
                                  {29, 38, "The second pan sinks..."},
                                  {39, 39, "Two weights on. Two to go."},
                                  {40, 50, "The third pan sinks..."},
                                  {51, 51, "Three weights on. One to go."},
                                  {52, 56, "The last pan sinks..."},
                                  {57, 57, "Balanced. A code shows."}},
                                 320, 220),
                            "whit");
  // The card is on frame 57 alone, the rest of the last step, so the code can't be read before all
  // four weights are on. It is made from the constant the mirror lock checks, which keeps the two
  // equal.
  weights.extra.push_back(
      codeCard(lib, "Code_weights", "Mirror lock", {codeText(kMirrorLockCode)}, 57, 57, {0, 20}));
  // Each step starts on the frame after the rest before it: 14 leads to 15, 28 to 29, 39 to 40 and
  // 51 to 52. There is no item, since the code is the reward.
  addStaged(lib, "sr_189",
            {.steps = {{.flag = "open5", .lockOn = 2, .lockOff = 13, .rest = 14, .label = "a2", .tap = true},
                       {.flag = "weight_hitted1", .lockOn = 15, .lockOff = 27, .rest = 28, .label = "a3"},
                       {.flag = "weight_hitted2", .lockOn = 29, .lockOff = 38, .rest = 39, .label = "a4"},
                       {.flag = "weight_hitted3", .lockOn = 40, .lockOff = 50, .rest = 51, .label = "a5"},
                       {.flag = "weight_hitted4", .lockOn = 52, .lockOff = 56, .rest = 57, .label = "a6"}}},
            weights);
}

// Props with one step, three texts and a reward fit the addToldTargets table. The skull needs an
// extra code card and the mirror answers to a flag that another prop stores, so both are put
// together by hand.
void addTargets(platform::Library& lib) {
  // The book's symbol is shown by its close-up in scenes.cpp and not by a zoom view, so the key is
  // used on it there.
  addToldTargets(lib, tables().items,
                 {{.symbol = "Symbol29copy_212",
                   .caption = "Book",
                   .picture = P::Book,
                   .flag = "key_hitted",
                   .release = 32,
                   .reward = kButton3,
                   .before = "Locked with a little keyhole.",
                   .during = "The clasp springs open...",
                   .after = "Open. A button lies inside.",
                   .hit = "khit"},
                  {.symbol = "czxzz_49",
                   .caption = "Fire",
                   .picture = P::Fireplace,
                   .flag = "readyglass_hitted",
                   .release = 41,
                   .reward = kButton2,
                   .before = "A roaring fire. Something would put it out.",
                   .during = "The fire hisses out...",
                   .after = "Out. A button lies in the ashes.",
                   .hit = "ghit"}});
  PropArt skull = withHit(told(lib, "AEWA_177", "Skull", P::Skull, 79,
                               {{1, 1, "An empty eye socket. A stone would fit."},
                                {2, 78, "The jaw drops..."},
                                {79, 79, "The skull grins."}}),
                          "shit");
  // The code appears only on frame 79, once the jaw has dropped, and comes from the same constant
  // as the skull lock's targets.
  skull.extra.push_back(
      codeCard(lib, "Code_skull", "Skull lock", {codeText(kSkullLockCode)}, 79, 79, {0, 20}));
  // This target gives no item. Its flag does a second job as the gate of the skull lock, so the
  // lock depends on the stone as well as on the code.
  addTarget(lib, "AEWA_177", {.flag = "stone_hitted", .release = 78, .rest = 79}, skull);
  // The mirror shows the rings' sword once they are solved; nothing plays it.
  addTarget(lib, "rhset_27",
            {.flag = "puzzlesolved4",
             .release = 14,
             .rest = 15,
             .item = kSword1,
             .itemFlag = "sword_taken1",
             .twin = true},
            told(lib, "rhset_27", "Mirror", P::Mirror, 15,
                 {{1, 14, "Your reflection. Nothing else."}, {15, 15, "The mirror holds a sword."}}));
}

// Both sets are made in the same order: the picture of a placed part, the art of the stand, then
// addItemSet, which refers to the part picture by its symbol name. The name in .partSymbol must
// equal the one given to lib.add.
void addSets(platform::Library& lib) {
  // Each sword shows in its place as it goes in.
  lib.add("rahe_154.sword", stillShape(itemPicture(engine::itemOf(tables().items, kSword1), 60)));
  PropArt swords = told(lib, "rahe_154", "Sword stand", P::DisplayCase, 15,
                        {{1, 1, "Two empty places for swords."},
                         {2, 14, "The stand turns..."},
                         {15, 15, "Turned. A weight drops out."}},
                        320, 220, {0, -30});
  // Two places are listed, and .complete names the second sword's flag, so that flag both records
  // the sword and finishes the set. Both places use the one part picture, drawn from kSword1.
  addItemSet(lib, "rahe_154",
             {.letter = 's',
              .partSymbol = "rahe_154.sword",
              .parts = {{-60, 40}, {60, 40}},
              .partFlags = "sword_hitted",
              // The second sword goes in only after the first.
              .complete = "sword_hitted2",
              .release = 14,
              .rest = 15,
              .item = kWeight1,
              .itemFlag = "weight_taken1",
              .hit = {-150, -100, 300, 200}},
             swords);

  // One picture, that of kButton1, serves all three holes.
  lib.add("_6071935282copy_157.button",
          stillShape(itemPicture(engine::itemOf(tables().items, kButton1), 50)));
  PropArt chest = told(lib, "_6071935282copy_157", "Chest", P::Chest, 18,
                       {{1, 1, "Three holes for buttons."},
                        {2, 17, "The lid creaks open..."},
                        {18, 18, "Open. The Glimmerpot!"}},
                       320, 220, {0, -30});
  // Unlike the swords, this set has a separate flag for being complete, allbutton_hitted, next to
  // the flags that start with button_hitted. The Glimmerpot it gives is the one whose close-up
  // holds the wish entry that ends the level.
  addItemSet(lib, "_6071935282copy_157",
             {.letter = 'w',
              .partSymbol = "_6071935282copy_157.button",
              .parts = {{-80, 40}, {0, 40}, {80, 40}},
              .partFlags = "button_hitted",
              .complete = "allbutton_hitted",
              .release = 17,
              .rest = 18,
              .item = kGlimmerpot,
              .itemFlag = "glimmerpot_taken",
              .hit = {-150, -100, 300, 200}},
             chest);
}

}  // namespace

void addProps(platform::Library& lib) {
  addDrawers(lib);
  addBoxAndPot(lib);
  addTargets(lib);
  addSets(lib);
}

}  // namespace level13
