// Level 15's props: the cupboard with a coin, the piggy bank, the two magnet
// targets, the number plate, the lamp, the doll stand, the exit door and the
// link to the developer's page.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/fit_then_tap.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

// A second drop area over the whole prop, named for a rule (taps go to `mc`).
PropArt alsoHit(platform::Library& lib, PropArt a, const std::string& symbol, const std::string& name) {
  // Prop and area name together keep the symbol distinct, as in "tz_446.area.dhit".
  std::string sym = symbol + ".area." + name;
  // An empty label with the art's own width, height and centring covers the same area as the
  // picture without showing any text.
  Look area = platform::label(a.look.w, a.look.h, "");
  area.centred = a.look.centred;
  lib.add(sym, stillShape(area));
  // The instance name is what a rule's drop target refers to, so it must equal the one in
  // rules.cpp. The range up to INT_MAX keeps the area there whatever the prop's frame.
  a.extra.push_back(platform::place(sym, name, 0, 0, 1, INT_MAX, 1));
  return a;
}

// Both targets play alike: frame 1 waits for the magnet, frames 2 to `release` play, and the next
// frame rests with a piece of number plate given. The rule for the magnet keeps its slot, so the
// target has to settle at the end whether the magnet returns.
void addMagnetTargets(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    P picture;
    const char* flag;
    int release, item;
    const char* itemFlag;
  };
  const Row rows[] = {
      {.symbol = "areet_19",
       .caption = "Hole in the wall",
       .picture = P::Hatch,
       .flag = "magnet_hitted1",
       .release = 20,
       .item = kTornPlate,
       .itemFlag = "paper_taken1"},
      {.symbol = "rhe_369",
       .caption = "Hiding place",
       .picture = P::Cabinet,
       .flag = "magnet_hitted2",
       .release = 19,
       .item = kNumberPlate,
       .itemFlag = "paper_taken2"},
  };
  for (auto& r : rows) {
    // The resting frame is also the art's last: 21 for the hole, 20 for the hiding place.
    int rest = r.release + 1;
    PropArt art = withHit(told(lib, r.symbol, r.caption, P(r.picture), rest,
                               {{1, 1, "Something metal lies deep inside."},
                                {2, r.release, "The magnet pulls it out..."},
                                {rest, rest, "A piece of a number plate."}}),
                          "mhit");
    // The magnet comes back at the same frame that releases the plate. By then `checkmagnet` has
    // to find this target's own flag set, as it compares both `magnet_hitted` flags: with one set
    // the magnet shows again, with both it goes. The order in which the player uses the two
    // targets makes no difference.
    addTarget(lib, r.symbol,
              {.flag = r.flag,
               .release = r.release,
               .rest = rest,
               .item = r.item,
               .itemFlag = r.itemFlag,
               .giveBackFrame = r.release,
               .giveBackItem = kMagnet,
               .atGiveBack =
                   [](engine::GameMc& g) {
                     // The callback receives the engine's base clip, while `checkmagnet` belongs
                     // to this level's subclass; with a clip of another type the cast gives null
                     // and the call is skipped.
                     if (auto* own = dynamic_cast<level15::GameMc*>(&g)) own->checkmagnet();
                   }},
              art);
  }
}

void addPlateAndLamp(platform::Library& lib) {
  // Two drop areas lie on one plate because two rules aim at it: the torn piece at `phit`, the
  // duster at `dhit`. The captions cover the same frame ranges as the steps below and must move
  // with them.
  PropArt plate = alsoHit(lib,
                          withHit(told(lib, "tz_446", "Number plate", P::NumberPlate, 39,
                                       {{1, 1, "A number plate with a piece missing."},
                                        {2, 9, "The piece fits..."},
                                        {10, 10, "Whole, but too dirty to read."},
                                        {11, 38, "Dusting..."},
                                        {39, 39, "Clean: it reads " + codeText(kNumberSafeCode) + "."}},
                                       320, 200),
                                  "phit"),
                          "tz_446", "dhit");
  // The card is confined to frame 39, so the code can't be read while the plate is broken or
  // dirty.
  plate.extra.push_back(
      codeCard(lib, "tz_446.code", "Number safe (room 2)", {codeText(kNumberSafeCode)}, 39, 39, {0, 10}));
  // A step locks from the frame after the previous rest to the frame before its own: 11 to 38 lies
  // between the rests 10 and 39. The label "a2" on the first rest is the one the duster's rule
  // names, which puts dusting after mending. `duster_hitted` is also the gate of the number safe.
  addStaged(lib, "tz_446",
            {.steps = {{.flag = "piece_hitted", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2"},
                       {.flag = "duster_hitted", .lockOn = 11, .lockOff = 38, .rest = 39}}},
            plate);

  PropArt lamp = withHit(told(lib, "tjrs_309", "Lamp", P::Lamp, 20,
                              {{1, 1, "A lamp without a plug."},
                               {2, 6, "Plugging in..."},
                               {7, 7, "Plugged in. Tap the switch."},
                               {8, 19, "Switching on..."},
                               {20, 20, "The lamp lights up a code."}}),
                         "phit");
  // The code appears on the lamp's last frame, once it is lit, and comes from the constant the
  // doll safe checks.
  lamp.extra.push_back(
      codeCard(lib, "tjrs_309.code", "Doll safe (room 1)", {codeText(kDollSafeCode)}, 20, 20, {0, 10}));
  // The plug takes the lamp to its rest at 7 and a tap then takes it to 20. The flag of that tap,
  // `open1`, is the doll safe's gate, so renaming it here alone would cut the safe off from its
  // clue.
  addStaged(lib, "tjrs_309", {.steps = fitThenTap("plug_hitted", 7, "open1", 20)}, lamp);
}

void addPiggyBank(platform::Library& lib) {
  PropArt pig = withHit(told(lib, "are_315", "Piggy bank", P::PiggyBank, 55,
                             {{1, 1, "Empty. It wants five coins."},
                              {2, 10, "Clink..."},
                              {11, 11, "One coin in: four to go."},
                              {12, 19, "Clink..."},
                              {20, 20, "Two coins in: three to go."},
                              {21, 28, "Clink..."},
                              {29, 29, "Three coins in: two to go."},
                              {30, 37, "Clink..."},
                              {38, 38, "Four coins in: one to go."},
                              {39, 54, "The piggy bank opens..."},
                              {55, 55, "A clue paper was inside."}}),
                        "chit");
  std::vector<StagedStep> steps;
  // These are the resting frames of the captions above, one for each coin.
  const int rests[] = {11, 20, 29, 38, 55};
  for (int k = 1; k <= 5; ++k) {
    // The first coin plays from frame 2, as the prop starts on 1; a later one starts just after
    // the previous rest. For k = 2 that gives 11 + 1 = 12, locked up to 19, at rest on 20.
    int from = k == 1 ? 2 : rests[k - 2] + 1;
    // The rest after coin k carries the label that the rule for coin k + 1 looks for: "a2" after
    // the first, up to "a5" after the fourth. No coin follows the fifth, so its label stays empty.
    std::string label = k < 5 ? "a" + std::to_string(k + 1) : "";
    steps.push_back({.flag = "coin_hitted" + std::to_string(k),
                     .lockOn = from,
                     .lockOff = rests[k - 1] - 1,
                     .rest = rests[k - 1],
                     .label = label});
  }
  // `clue_taken4` does double duty: it records the pink clue paper, and root.cpp removes the piggy
  // bank from the inventory by it.
  addStaged(lib, "are_315", {.steps = steps, .item = kPinkCluePaper, .itemFlag = "clue_taken4"}, pig);
}

void addDollStand(platform::Library& lib) {
  // The letter and the flag names must agree with the doll rule in rules.cpp, which uses "d1" to
  // "d5", `doll_hitted` and `alldoll_hitted`.
  ItemSetRow row{.letter = 'd',
                 .partFlags = "doll_hitted",
                 .complete = "alldoll_hitted",
                 .release = 10,
                 .rest = 11,
                 .item = kLever,
                 .itemFlag = "lever_taken",
                 .hit = {-170, -20, 340, 90}};
  // Each doll stands on its own place, drawn as in the inventory.
  const int dolls[] = {kDoll1, kDoll2, kDoll3, kDoll4, kDoll5};
  // `partSymbols` and `parts` grow together, so entry k of both belongs to doll k + 1. The places
  // run from x = -140 in steps of 70 to 140, inside the drop area, which spans -170 to 170.
  for (int k = 0; k < 5; ++k) {
    std::string sym = "raher_418.doll" + std::to_string(k + 1);
    lib.add(sym, stillShape(itemPicture(engine::itemOf(tables().items, dolls[k]), 56)));
    row.partSymbols.push_back(sym);
    row.parts.push_back({-140.0 + 70 * k, 25});
  }
  addItemSet(lib, "raher_418", row,
             told(lib, "raher_418",
                  {.caption = "Doll stand",
                   .picture = P::DisplayCase,
                   .total = 11,
                   .parts = {{1, 1, "Five places for five dolls."},
                             {2, 10, "The stand turns..."},
                             {11, 11, "A lever!"}},
                   .w = 380,
                   .h = 230,
                   .reward = {0, -60}}));
}

void addDoorAndLinks(platform::Library& lib) {
  // Two steps lead out: the lever brings the door to its rest on 13, and a tap there sets `open3`
  // and plays on to 118. `exit` marks this prop as the one that ends the level.
  addStaged(lib, "srtjytdj_321",
            {.steps = {{.flag = "lever_hitted", .lockOn = 2, .lockOff = 12, .rest = 13, .label = "a2"},
                       {.flag = "open3", .lockOn = 14, .lockOff = 0, .rest = 118, .tap = true}},
             .exit = true},
            withHit(told(lib, "srtjytdj_321", "The way out", P::Door, 118,
                         {{1, 1, "A door with a lever slot."},
                          {2, 12, "The lever slides in..."},
                          {13, 13, "Tap the door to pull the lever."},
                          {14, 118, "The door opens..."}},
                         300, 230),
                    "lhit"));
  // The cupboard needs no item: it opens by itself under `open2` and yields the third coin.
  addToldOpenables(lib, {{.symbol = "Symbol2copy11_303",
                          .flag = "open2",
                          .release = 4,
                          .rest = 5,
                          .item = kCoin3,
                          .itemFlag = "coin_taken3",
                          .caption = "Cupboard",
                          .picture = P::Cupboard}});
  addLinkButton(
      lib, "arjcopy2_13",
      platform::pictured(platform::button(200, 60, "More games by the maker", {}, kButtonFace), P::Computer),
      "developerPage", "walkthroughs/developer.html");
}

}  // namespace

// Scenes place these props by symbol name, as "tz_446" in the number plate's close-up, so a symbol
// renamed here must be renamed in scenes.cpp as well.
void addProps(platform::Library& lib) {
  addMagnetTargets(lib);
  addPlateAndLamp(lib);
  addPiggyBank(lib);
  addDollStand(lib);
  addDoorAndLinks(lib);
}

}  // namespace level15
