// Level 6's props: openable boxes and covers, targets and doors, the slot
// clips, the symbol panel and the wheel panel that ends the level.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level06/level06.h"
#include "platform/symbols.h"

namespace level06 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

// Seven clips opened by a tap. The first three, open1 to open3, each hold an item; the other four
// hold none and exist for their flags, open4 to open7, which addDialLocks() names as gates. A
// renamed cover flag would leave its lock waiting for a flag that is not set.
void addOpenables(platform::Library& lib) {
  // The four covers guard dial locks beside them: opening one is the lock's gate.
  const char* cover = "Tap the cover.";
  // Fills in what the covers share. Rest follows release by one frame, so a release of 9 rests on
  // 10, and the short cover with 4 rests on 5. Item 0 is the blank row of kItems, hence the empty
  // item flag.
  auto coverRow = [&](const char* symbol, const char* flag, int release) {
    return ToldOpenable{.symbol = symbol,
                        .flag = flag,
                        .release = release,
                        .rest = release + 1,
                        .item = 0,
                        .itemFlag = "",
                        .caption = "Cover",
                        .picture = P::Hatch,
                        .closed = cover,
                        .w = 170,
                        .h = 180};
  };
  addToldOpenables(lib, {
                            {.symbol = "harhcopy_79",
                             .flag = "open1",
                             .release = 10,
                             .rest = 11,
                             .item = kSymbol4,
                             .itemFlag = "sim_taken",
                             .caption = "Drawer",
                             .picture = P::Drawer},
                            {.symbol = "Symbol49_281",
                             .flag = "open2",
                             .release = 9,
                             .rest = 10,
                             .item = kCluePaper4,
                             .itemFlag = "box_taken",
                             .caption = "Jewel box",
                             .picture = P::Box},
                            {.symbol = "Symbol51_276",
                             .flag = "open3",
                             .release = 8,
                             .rest = 9,
                             .item = kCluePaper5,
                             .itemFlag = "cutter_taken3",
                             .caption = "Cupboard",
                             .picture = P::Cupboard},
                            coverRow("ghghhnhmj_341", "open4", 9),
                            coverRow("Symbol1_346", "open5", 9),
                            coverRow("sprite9copy_354", "open6", 4),
                            coverRow("Symbol2copy20_356", "open7", 9),
                        });
}

// Each target plays on a flag that a drop in rules() names, and several release the item the next
// one needs. kStick1 gives syringe_hitted, the wardrobe drops kStick2, and that gives
// lighter_hitted for the vase. Likewise kKnife opens the sack, its kKey the cabinet, and the
// cabinet's kFluePluge clears the pipe. A flag or reward changed in one place breaks the chain
// from there on.
void addTargets(platform::Library& lib) {
  // These rows give the reward by id alone and pass the item table along, whereas the vase below
  // spells out both the id and its taken flag, which must agree with kItems.
  addToldTargets(lib, tables().items,
                 {
                     {.symbol = "Symbol6_74",
                      .caption = "Wardrobe",
                      .picture = P::Wardrobe,
                      .flag = "syringe_hitted",
                      .release = 23,
                      .reward = kStick2,
                      .before = "A long stick lies on top, out of reach.",
                      .during = "...",
                      .after = "The long stick fell down."},
                     {.symbol = "Symbol48_265",
                      .caption = "Sack",
                      .picture = P::Bag,
                      .flag = "key_hitted1",
                      .release = 56,
                      .reward = kKey,
                      .before = "A sack sewn shut. Something hard inside.",
                      .during = "...",
                      .after = "Cut open: a key."},
                     {.symbol = "VYH_218",
                      .caption = "Locked cabinet",
                      .picture = P::Cabinet,
                      .flag = "key_hitted2",
                      .release = 33,
                      .reward = kFluePluge,
                      .before = "Locked with a key.",
                      .during = "...",
                      .after = "Open."},
                     {.symbol = "Symbol2_242",
                      .caption = "Vent",
                      .picture = P::Fan,
                      .flag = "cutter_hitted",
                      .release = 85,
                      .reward = kScroll,
                      .before = "Screwed shut.",
                      .during = "...",
                      .after = "The screws are out."},
                 });
  // The long stick fishes a symbol out of the vase; the string `nk` it hangs
  // on goes with it.
  PropArt vase = engine::told(lib, "ste_85",
                              {.caption = "Tall vase",
                               .picture = P::Vase,
                               .total = 20,
                               .parts = {{1, 1, "Something glints at the bottom, too deep for a hand."},
                                         {2, 19, "Fishing..."},
                                         {20, 20, "Fished out."}}});
  lib.add("ste_85.nk", stillShape(platform::shape(4, 60, 0x5C4033)));
  // The instance name nk has to match the companions entry of the target below, which is how the
  // string is tied to the vase's symbol.
  vase.extra.push_back(platform::place("ste_85.nk", "nk", 0, -70, 20, 20, 4));
  addTarget(lib, "ste_85",
            {.flag = "lighter_hitted",
             .release = 19,
             .rest = 20,
             .item = kSymbol2,
             .itemFlag = "syringe_taken",
             .companions = {"nk"}},
            vase);
  // The flue plunger clears the pipe: behind it, the final panel's code.
  PropArt pipe = engine::told(
      lib, "rae_300",
      {.caption = "Blocked pipe",
       .picture = P::Pipe,
       .total = 12,
       .parts = {{1, 1, "Blocked. Something could clear it."}, {2, 11, "Plunging..."}, {12, 12, ""}}});
  // The card belongs to frame 12, the pipe's resting frame. Its text is made from kFinalPanelCode,
  // the same constant the dials check, so a new code changes the clue and the lock together.
  pipe.extra.push_back(
      codeCard(lib, "Code_pipe", "Final panel", {codeText(kFinalPanelCode)}, 12, 12, {0, 10}));
  // No item comes out of the pipe; what it yields is the code. Its flag also serves as the gate of
  // the final panel's dials.
  addTarget(lib, "rae_300", {.flag = "key_hitted3", .release = 11, .rest = 12}, pipe);
  // The two handles open the ways into rooms 2 and 3.
  const std::pair<const char*, const char*> doors[] = {{"XCXCcopy_14", "main2"}, {"XCXCcopy2_214", "main3"}};
  // Matched to doors by index: kHandle1 gives cloth_hitted for the door to main2, kHandle2 gives
  // zip_hitted for the door to main3. Reordering one array without the other would let a handle
  // open the wrong door.
  const char* flags[] = {"cloth_hitted", "zip_hitted"};
  for (int k = 0; k < 2; ++k)
    addTarget(lib, doors[k].first,
              {.flag = flags[k], .release = 28, .rest = 29, .sceneButton = doors[k].second},
              engine::told(lib, doors[k].first,
                           {.caption = "Door",
                            .picture = P::Door,
                            .total = 29,
                            .parts = {{1, 1, "The door has no handle."},
                                      {2, 28, "Turning the handle..."},
                                      {29, 29, "Open: go through."}},
                            .w = 200,
                            .h = 260,
                            .reward = {0, 0}}));
}

// Three names tie this panel to its rule in rules(): the hit area chit, the slots b1 to b5 and the
// flag family button_hitted. All five slots are given kSymbol1 for their art because the rule
// counts symbols rather than assigning each one a place.
void addSymbolPanel(platform::Library& lib) {
  PropArt panel =
      withHit(engine::told(
                  lib, "Symbol2copy19_89",
                  {.caption = "Symbol panel",
                   .picture = P::Altar,
                   .total = 12,
                   .parts = {{1, 1, "Five empty slots for symbols."}, {2, 11, "Whirr..."}, {12, 12, "Open."}},
                   .w = 420,
                   .h = 220,
                   .reward = {0, -40}}),
              "chit");
  // Any symbol goes into the next free slot: each slot shows the first one's picture.
  addPanelSlots(lib, panel, tables().items,
                {{.symbol = "dfcdefc_91", .release = 9, .rest = 10, .item = kSymbol1, .at = {-160, 40}},
                 {.symbol = "sdfdgf_92", .release = 12, .rest = 13, .item = kSymbol1, .at = {-80, 40}},
                 {.symbol = "ttyt_327", .release = 9, .rest = 10, .item = kSymbol1, .at = {0, 40}},
                 {.symbol = "eedfedf_94", .release = 9, .rest = 10, .item = kSymbol1, .at = {80, 40}},
                 {.symbol = "cvcfbg_95", .release = 9, .rest = 10, .item = kSymbol1, .at = {160, 40}}},
                "button_hitted", 'b', 1, INT_MAX);
  // The panel itself opens on allbuttons_hitted, the flag the rule names for a full set, and hands
  // over kCluePaper2, which the four-dial box in room 1 uses. The label a2 must equal onLabel in
  // that rule.
  addTarget(lib, "Symbol2copy19_89",
            {.flag = "allbuttons_hitted",
             .release = 11,
             .rest = 12,
             .item = kCluePaper2,
             .itemFlag = "button_taken2",
             .waitLabel = "a2"},
            panel);
}

// The wheels sit in the order 2, 1, 3 from left to right, the same order as the items and the
// slots i1 to i3 in their rule. Keep both lists in step, along with the hit name ihit.
void addWheelPanel(platform::Library& lib) {
  PropArt a;
  a.look = panelPicture(440, 260, "Wheel panel", P::Door);
  a.hitName = "ihit";
  addPanelSlots(lib, a, tables().items,
                {{.symbol = "dvdffvg_324", .release = 11, .rest = 12, .item = kWheel2, .at = {-120, 10}},
                 {.symbol = "cdcdxc_325", .release = 11, .rest = 12, .item = kWheel1, .at = {0, 10}},
                 {.symbol = "vdvdfv_326", .release = 10, .rest = 11, .item = kWheel3, .at = {120, 10}}},
                "item_hitted", 'i', 1, INT_MAX);
  tellSteps(lib, a, "jbtuj_315",
            {{1, 1, "Three axles for wheels. The final panel starts them."},
             {2, 43, "The wheels turn... the wall slides open!"}},
            280, 150, 43);
  // Filling the axles is not the end: the rule for the wheels uses AfterSet::Nothing, and this
  // clip also lists puzzlesolved10, from the final panel's buttons, as a trigger. Frame 43 is both
  // the end of the last caption and the resting frame, so a change of length touches each of them.
  addOneShot(lib, "jbtuj_315",
             {.trigger = "allitems_hitted", .triggers = {"puzzlesolved10"}, .rest = 43, .exit = true}, a);
}

}  // namespace

void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addSymbolPanel(lib);
  addWheelPanel(lib);
}

}  // namespace level06
