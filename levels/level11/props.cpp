// Level 11's props: the openable box and cupboard, the four levers and four
// switches, the coin holder, the three staged targets (the scales, the bowl
// and the seed pot), the paper holder, the coin chest and the two exits.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using namespace engine;

namespace {

using P = platform::Picture;

// Throughout this file, the caption ranges given to told cover the frames without a gap, and the
// frame count passed with them is the last resting frame. Changing an animation's length means
// changing the ranges, the count and the release and rest frames together.
void addOpenables(platform::Library& lib) {
  // Frames 2 to 14 are the movement, release falls on its last frame and the cupboard then rests
  // on 15.
  addOpenable(lib, "xzch_154",
              {.flag = "open2", .release = 14, .rest = 15, .item = kCoin4, .itemFlag = "coin_taken4"},
              told(lib, "xzch_154", "Cupboard", P::Cupboard, 15,
                   {{1, 1, "Closed. Tap to open it."}, {2, 14, "Opening..."}, {15, 15, "Open."}}));
  // The small box and the switches have no animation: a tap shows them open.
  addOpenable(lib, "ssrkrsy_166",
              {.flag = "open1", .rest = 2, .item = kDiamond3, .itemFlag = "diamond_taken3"},
              told(lib, "ssrkrsy_166", "Small box", P::Toolbox, 2,
                   {{1, 1, "Closed. Tap to open it."}, {2, 2, "Open."}}));
  // The flags are the four gates of the egg box in locks.cpp, so every switch has to be on for
  // that lock. The order of the rows sets the number shown on each switch.
  const char* switches[][2] = {{"asecopy4_185", "open8"},
                               {"asecopy_187", "open9"},
                               {"asecopy2_192", "open10"},
                               {"asecopy3_198", "open11"}};
  int n = 0;
  // The counter is raised before use, so the captions run from "Switch 1" to "Switch 4".
  for (auto& [symbol, flag] : switches)
    addOpenable(lib, symbol, {.flag = flag, .rest = 2},
                told(lib, symbol, "Switch " + std::to_string(++n), P::Switch, 2,
                     {{1, 1, "Off."}, {2, 2, "On."}}, 120, 160));
  // The vase has a single frame and nothing to open, so the coin's taken flag is the only state it
  // needs.
  addItemHolder(lib, "aejsj_174", {.item = kCoin3, .flag = "coin_taken3"},
                told(lib, "aejsj_174", "Vase", P::Vase, 1, {{1, 1, "Something shines in the vase."}}));
}

// Each lever shows one dial of the lever box while it moves, and always comes back up.
void addLevers(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    const char* name;
  };
  // The position of a row is the dial its lever tells, so reordering the rows changes the clues.
  // The flags are the gates of the lever box.
  const Row rows[] = {{"ajt_35", "open3", "Lever A"},
                      {"sjrst_39", "open4", "Lever B"},
                      {"aehej_147", "open5", "Lever C"},
                      {"ejrt_169", "open6", "Lever D"}};
  // The index also reads kLeverBoxCode, which must therefore have at least as many digits as there
  // are levers; both have four.
  for (std::size_t dial = 0; dial < std::size(rows); ++dial) {
    const Row& r = rows[dial];
    PropArt a = told(lib, r.symbol, r.name, P::Lever, 15,
                     {{1, 1, "Up. Pull it and watch."}, {2, 15, "It swings down and back up..."}}, 200, 220);
    // Lever C is index 2, so its card reads dial 3 with the digit 1. The card covers frames 2 to
    // 15 and is hidden at frame 1, where the lever stands up.
    a.extra.push_back(
        codeCard(lib, std::string(r.symbol) + ".code", "Lever box",
                 {"dial " + std::to_string(dial + 1) + ":  " + std::to_string(kLeverBoxCode[dial])}, 2, 15,
                 {0, -20}, 180, 70));
    // The flag belongs to the stage on frames 14 and 15, the end of the swing. Replay lets a lever
    // be pulled again, so a digit that was missed can be read once more.
    addOpenable(lib, r.symbol, {.stages = {{14, 15, r.flag}}, .replay = true}, a);
  }
}

void addStagedTargets(platform::Library& lib) {
  PropArt scales = withHit(told(lib, "sjurst_25", "Scales", P::Scales, 29,
                                {{1, 1, "Two empty pans. Something heavy could go here."},
                                 {2, 9, "One pan sinks..."},
                                 {10, 10, "One weight on. It needs another."},
                                 {11, 28, "The pans settle..."},
                                 {29, 29, "Balanced. A code shows."}}),
                           "whit");
  scales.extra.push_back(
      codeCard(lib, "Code_scales", "Weights safe", {codeText(kWeightsSafeCode)}, 29, 29, {0, 10}));
  // The first weight plays frames 2 to 9 and rests on 10, labelled "a2"; the second goes on from
  // there through 11 to 28 and rests on 29, the one frame that carries the code card.
  addStaged(lib, "sjurst_25",
            {.steps = {{.flag = "weight_hitted1", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2"},
                       {.flag = "weight_hitted2", .lockOn = 11, .lockOff = 28, .rest = 29}}},
            scales);

  PropArt bowl = withHit(told(lib, "zxk_139", "Liquid Bowl", P::Bowl, 97,
                              {{1, 1, "Clear liquid. Something could sink in it."},
                               {2, 24, "The liquid stirs..."},
                               {25, 25, "One diamond in. Two to go."},
                               {26, 43, "The liquid clouds..."},
                               {44, 44, "Two diamonds in. One to go."},
                               {45, 96, "Letters rise to the surface..."},
                               {97, 97, "Three diamonds in. A code shows."}},
                              360, 220),
                         "dhit");
  // Frame 97 is the rest after the third diamond, so the code stays hidden while one or two are
  // in.
  bowl.extra.push_back(codeCard(lib, "Code_bowl", "Bowl box", {codeText(kBowlBoxCode)}, 97, 97, {0, 10}));
  addStaged(lib, "zxk_139",
            {.steps = {{.flag = "diamond_hitted1", .lockOn = 2, .lockOff = 24, .rest = 25, .label = "a2"},
                       {.flag = "diamond_hitted2", .lockOn = 26, .lockOff = 43, .rest = 44, .label = "a3"},
                       {.flag = "diamond_hitted3", .lockOn = 45, .lockOff = 96, .rest = 97}}},
            bowl);

  // The chemical falls on the same soil as the seeds: a second drop area over the pot.
  PropArt pot = withHits(lib,
                         told(lib, "haet_42", "Flower pot", P::FlowerPot, 172,
                              {{1, 1, "Empty soil. Four seeds would fit."},
                               {2, 11, "Planting..."},
                               {12, 12, "One seed in."},
                               {13, 20, "Planting..."},
                               {21, 21, "Two seeds in."},
                               {22, 31, "Planting..."},
                               {32, 32, "Three seeds in."},
                               {33, 41, "Planting..."},
                               {42, 42, "Four seeds in. They need something to grow."},
                               {43, 171, "Growing..."},
                               {172, 172, "In full bloom. A code on the leaves."}},
                              300, 240),
                         "haet_42", {"shit", "chit"});
  pot.extra.push_back(codeCard(lib, "Code_pot", "Pot box", {codeText(kPotBoxCode)}, 172, 172, {0, 10}));
  // The four seeds rest on 12, 21, 32 and 42. The fifth step belongs to the chemical, whose rule
  // waits on "a5", and its growth over frames 43 to 171 ends on the frame with the code.
  addStaged(lib, "haet_42",
            {.steps = {{.flag = "seed_hitted1", .lockOn = 2, .lockOff = 11, .rest = 12, .label = "a2"},
                       {.flag = "seed_hitted2", .lockOn = 13, .lockOff = 20, .rest = 21, .label = "a3"},
                       {.flag = "seed_hitted3", .lockOn = 22, .lockOff = 31, .rest = 32, .label = "a4"},
                       {.flag = "seed_hitted4", .lockOn = 33, .lockOff = 41, .rest = 42, .label = "a5"},
                       {.flag = "chemical_hitted", .lockOn = 43, .lockOff = 171, .rest = 172}}},
            pot);

  PropArt holder = withHit(told(lib, "_6071935282copy3_175", "Paper holder", P::Hatch, 83,
                                {{1, 1, "A shut cover. Tap it."},
                                 {2, 49, "The cover slides up..."},
                                 {50, 50, "A frame for a sheet of paper."},
                                 {51, 82, "The paper slides in..."},
                                 {83, 83, "The paper shows a code."}}),
                           "chit");
  holder.extra.push_back(
      codeCard(lib, "Code_paper", "Letter box", {codeText(kLetterBoxCode)}, 83, 83, {0, 10}));
  // The first step is driven by a tap and has no item rule: it raises open7 and rests on "a2". The
  // second comes from dropping the clue paper, which is only accepted at that label.
  addStaged(lib, "_6071935282copy3_175",
            {.steps = {{.flag = "open7", .lockOn = 2, .lockOff = 49, .rest = 50, .label = "a2", .tap = true},
                       {.flag = "cluepaper_hitted", .lockOn = 51, .lockOff = 82, .rest = 83}}},
            holder);
}

void addChest(platform::Library& lib) {
  // A coin shows in its place as it drops in.
  platform::Look coin = itemPicture(engine::itemOf(tables().items, kCoin1), 44);
  // Drawn from the first coin's row, so the four places show the same coin picture whichever coin
  // was dropped.
  lib.add("_6071935282copy_120.coin", stillShape(coin));
  PropArt chest =
      told(lib, "_6071935282copy_120", "Coin chest", P::Chest, 18,
           {{1, 1, "Four places for coins."}, {2, 17, "The lid creaks open..."}, {18, 18, "Open."}}, 320, 220,
           {0, -30});
  // The four empty places, under the coins that fill them.
  const std::vector<platform::Point> places = {{-90, 40}, {-30, 40}, {30, 40}, {90, 40}};
  lib.add("_6071935282copy_120.place", stillShape(panelPicture(54, 54, "", P::Slot)));
  // The same points serve the empty places and, through .parts, the coins, so each coin lands on
  // its place. They are 60 apart and the slots 54 wide, which leaves a gap of 6.
  for (std::size_t k = 0; k < places.size(); ++k)
    chest.extra.push_back(platform::place("_6071935282copy_120.place", "place" + std::to_string(k + 1),
                                          places[k].x, places[k].y, 1, 1, 1));
  // The letter gives the part names c1 to c4 that the coin rule in items.cpp lists, and partFlags
  // and complete repeat that rule's flag names. If either side is renamed alone, dropped coins no
  // longer match the chest.
  addItemSet(lib, "_6071935282copy_120",
             {.letter = 'c',
              .partSymbol = "_6071935282copy_120.coin",
              .parts = places,
              .partFlags = "coin_hitted",
              .complete = "allcoin_hitted",
              .release = 17,
              .rest = 18,
              .item = kSeed4,
              .itemFlag = "seed_taken4",
              .hit = {-150, -100, 300, 90}},
             chest);
}

// The way out, and its twin that ends on "cong" and stands in no scene.
void addExits(platform::Library& lib) {
  // Both doors share the flag open12 and the same 66 frames; only the scene they end on differs.
  const std::pair<const char*, const char*> exits[] = {{"script_Exit_01_200", "end"},
                                                       {"script_Exit_01copy2_202", "cong"}};
  for (auto& [symbol, scene] : exits)
    addOpenable(lib, symbol, {.flag = "open12", .release = 65, .rest = 66, .endScene = scene},
                told(lib, symbol, "The way out", P::Door, 66,
                     {{1, 1, "The door is unlocked. Tap it."}, {2, 66, "Opening..."}}, 200, 300));
}

}  // namespace

// Each helper adds symbols under names of its own, and none of them looks up a symbol that another
// one adds.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addLevers(lib);
  addStagedTargets(lib);
  addChest(lib);
  addExits(lib);
}

}  // namespace level11
