// Level 17's props: the star and key targets, the mirror, the TV, the
// roller and the door (an item, then a tap), the cupboard, the third
// button's stand with its picture in the room, and the exit clip.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/clue_text.h"
#include "engine/props/fit_then_tap.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

using namespace engine;

namespace {

using P = platform::Picture;

// Each target waits for one item. Its hit name and flag must equal those of the matching useRule
// in rules.cpp: the star goes to "shit" and sets star_hitted. The first two form a chain, since
// the star plate gives the brass key and the keyhole box takes it and gives the yellow button.
void addTargets(platform::Library& lib) {
  // The mirror's reward is 0, which is no item, as ids start at 1. It shows the code of the
  // four-dial safe instead, and its flag hammer_hitted is that safe's gate.
  addToldTargets(lib, tables().items,
                 {{.symbol = "Symbol6copy6_211",
                   .caption = "Star plate",
                   .picture = P::Statue,
                   .flag = "star_hitted",
                   .release = 31,
                   .reward = kKey1,
                   .before = "A star-shaped hollow.",
                   .during = "Something moves...",
                   .after = "The plate slides aside: a key.",
                   .hit = "shit"},
                  {.symbol = "Wegcopy2_61",
                   .caption = "Keyhole box",
                   .picture = P::Chest,
                   .flag = "key_hitted1",
                   .release = 43,
                   .reward = kButton4,
                   .before = "A small brass keyhole.",
                   .during = "Something moves...",
                   .after = "The box opens: a yellow button.",
                   .hit = "khit"},
                  {.symbol = "vh7copy_216",
                   .caption = "Mirror",
                   .picture = P::Mirror,
                   .flag = "hammer_hitted",
                   .release = 31,
                   .reward = 0,
                   .before = "An old mirror. Something is behind it.",
                   .during = "Something moves...",
                   .after = "Smashed. Numbers were behind it.",
                   .hit = "hhit",
                   .code = {codeText(kMirrorCode)},
                   .codeFor = "Four-dial safe (room 1)",
                   .codeAt = {0, -10}}});
}

// Props that take an item, rest on "a2" and open on a tap.
void addTwoStageProps(platform::Library& lib) {
  // The caption ranges must cover frames 1 to 37 without a gap and agree with the steps below: the
  // remote's movement ends at rest frame 11, the tap's at 37. "rhit" is the name the remote's rule
  // drops on.
  PropArt tv = withHit(told(lib, "wta_246", "TV", P::Tv, 37,
                            {{1, 1, "Switched off. It wants its remote."},
                             {2, 10, "The remote wakes it up..."},
                             {11, 11, "Standing by. Tap the screen."},
                             {12, 36, "A picture comes up..."},
                             {37, 37, "The screen shows a number."}}),
                       "rhit");
  // Shows only the first digit of the board's code, 4, and only on frame 37, which is reached by
  // the tap that sets open2. The button board has open2 among its gates, so picture and gate go
  // together.
  tv.extra.push_back(codeCard(lib, "wta_246.code", "Button board (room 1)", {placeText(0, kBoardCode[0])}, 37,
                              37, {0, -20}));
  // No item is given: the TV pays out in its clue alone.
  addStaged(lib, "wta_246", {.steps = fitThenTap("remote_hitted", 11, "open2", 37)}, tv);
  // The same two stages with other numbers: the lever rests on 18, the tap runs on to 40, and only
  // then is the bulb there to take. The lever itself comes from the five-dial cabinet.
  addStaged(lib, "ydkdty_187",
            {.steps = fitThenTap("lever_hitted", 18, "open3", 40), .item = kBulb3, .itemFlag = "bulb_taken3"},
            withHit(told(lib, "ydkdty_187", "Roller", P::Curtain, 40,
                         {{1, 1, "A rolled-down shutter with an empty lever slot."},
                          {2, 17, "The lever slides in..."},
                          {18, 18, "Tap the lever to roll it up."},
                          {19, 39, "Rolling up..."},
                          {40, 40, "Rolled up: a bulb was behind it."}}),
                    "lhit"));
  // Opened, the door sends the game to the first room, where the way out plays.
  addStaged(lib, "YUY_300",
            {.steps = {{.flag = "key_hitted2", .lockOn = 2, .lockOff = 15, .rest = 16, .label = "a2"},
                       {.flag = "open4", .lockOn = 0, .rest = 17, .tap = true}},
             .sceneAtLast = "main1"},
            withHit(told(lib, "YUY_300", "The way out", P::Door, 17,
                         {{1, 1, "Locked. A silver key would fit."},
                          {2, 15, "The key turns..."},
                          {16, 17, "Unlocked. Tap the door to go out."}},
                         300, 230),
                    "khit"));
}

// These props take no item from the player. The cupboard and the stand supply two of the four
// Buttons the board in room 1 needs; the other two come from the five-dial box and the keyhole
// box.
void addOthers(platform::Library& lib) {
  // Opens up to frame 13 and rests on 14, where the green button can be taken.
  addToldOpenables(lib, {{.symbol = "arhcopy_171",
                          .flag = "open1",
                          .release = 13,
                          .rest = 14,
                          .item = kButton2,
                          .itemFlag = "button_taken2",
                          .caption = "Cupboard",
                          .picture = P::Cupboard}});
  // The stand has a single frame; what changes is only whether the button is still on it, which
  // button_taken3 tells.
  addItemHolder(lib, "aghrhethbtrhcopy_291", {.item = kButton3, .flag = "button_taken3"},
                told(lib, "aghrhethbtrhcopy_291",
                     {.caption = "Little stand",
                      .picture = P::Table,
                      .total = 1,
                      .w = 240,
                      .h = 160,
                      .reward = {0, -10}}));
  // The stand as seen from the room. It uses the same item and flag as the holder above, so a
  // button taken in the zoom is gone from the room as well; change both together.
  addTakenPicture(lib, "aghrhethbtrh_214", {.item = kButton3, .flag = "button_taken3"},
                  told(lib, "aghrhethbtrh_214",
                       {.caption = "Stand (a zoom away)",
                        .picture = P::Table,
                        .total = 12,
                        .w = 150,
                        .h = 120,
                        .reward = {0, 0}}));
  // Waits for open4, which the door's second step sets on its tap. That step also moves the game
  // to "main1", so the clip plays there, from frame 17 to 35; frames 1 to 16 are the shut door,
  // and the caption ranges split at the same point.
  addOneShot(lib, "dgrryry4y5_87", {.trigger = "open4", .rest = 35, .exit = true, .from = 17},
             told(lib, "dgrryry4y5_87",
                  {.caption = "The way out",
                   .picture = P::Door,
                   .total = 35,
                   .parts = {{1, 16, "Shut."}, {17, 35, "Out you go..."}},
                   .w = 160,
                   .h = 200,
                   .reward = {0, 0}}));
}

}  // namespace

// Run through tableLevelRoot after tables() is complete, which addTargets relies on when it reads
// the items.
void addProps(platform::Library& lib) {
  addTargets(lib);
  addTwoStageProps(lib);
  addOthers(lib);
}

}  // namespace level17
