// Level 11's dial locks. Each one's name on its front is the mark its clue
// carries: the clue cards name the lock their code opens.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using namespace engine;

// Between them the eight locks raise puzzlesolved1 to puzzlesolved8, one each; six come from the
// rows and two are added singly below.
void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  // Targets are the constants that the clue cards print too, so a lock and its clue change
  // together. Gates name flags raised on the way to the code: the lever box lists the four levers'
  // flags, the seed safe the flag of the weights safe, in which its code is shown. Each reward
  // pairs an item with its own taken flag from items.cpp.
  const std::vector<CaptionedLock> rows = {
      {.symbol = "_6071935282copy2_150",
       .caption = "Lever box - tap the dials",
       .picture = P::Box,
       .targets = kLeverBoxCode,
       .gates = {"open3", "open4", "open5", "open6"},
       .solved = "puzzlesolved5",
       .release = 21,
       .reward = {kChemical, "conicalflask_taken"},
       .dialW = 50,
       .h = 220},
      {.symbol = "a5e_31",
       .caption = "Seed safe - tap the dials",
       .picture = P::Safe,
       .targets = kSeedSafeCode,
       .gates = {"puzzlesolved1"},
       .solved = "puzzlesolved2",
       .release = 8,
       .reward = {kSeed1, "seed_taken1"},
       .dialW = 50,
       .h = 220},
      {.symbol = "rhaerjet_167",
       .caption = "Bowl box - tap the dials",
       .picture = P::Box,
       .targets = kBowlBoxCode,
       .gates = {"diamond_hitted1", "diamond_hitted2", "diamond_hitted3"},
       .solved = "puzzlesolved3",
       .release = 10,
       .reward = {kSeed2, "seed_taken2"},
       .usesItems = {kLiquidBowl},
       .dialW = 50,
       .h = 220},
      {.symbol = "jsdtk_145",
       .caption = "Painting safe - tap the dials",
       .picture = P::Safe,
       .targets = kPaintingSafeCode,
       .gates = {"clue_seen4"},
       .solved = "puzzlesolved4",
       .release = 12,
       .reward = {kSeed3, "seed_taken3"},
       .dialW = 50,
       .h = 220},
      {.symbol = "jsdtkcopy_179",
       .caption = "Pot box - tap the dials",
       .picture = P::Box,
       .targets = kPotBoxCode,
       .gates = {"chemical_hitted"},
       .solved = "puzzlesolved6",
       .release = 12,
       .reward = {kEgg1, "egg_taken1"},
       .dialW = 50,
       .h = 220},
      {.symbol = "jsdtkcopy2_51",
       .caption = "Letter box - tap the dials",
       .picture = P::Cabinet,
       .targets = kLetterBoxCode,
       .gates = {"cluepaper_hitted"},
       .solved = "puzzlesolved7",
       .release = 13,
       .reward = {kEgg2, "egg_taken2"},
       .dialW = 50,
       .h = 220},
  };
  // The two locks that follow are added one by one because they set fields the rows lack, such as
  // a rest frame, a scene button or a later frame.
  addCaptionedLocks(lib, rows);
  // The egg box opens onto the way out.
  addDialLock(lib, "zxcszcszczsc_156",
              {.targets = kEggBoxCode,
               .gates = {"open8", "open9", "open10", "open11"},
               .usesItems = kEggs,
               .solved = "puzzlesolved8",
               .release = 14,
               .rest = 15,
               .item = kScroll,
               .itemFlag = "scroll_taken",
               .sceneButton = "zoom31"},
              lockArt("Egg box - tap the dials", 4, P::Crate, 50, 220));
  // The weights safe rests open on "a2", showing the seed safe's code,
  // until the seed safe is open too.
  PropArt weights = lockArt("Weights safe - tap the dials", 4, P::Safe, 50, 220);
  // The card is limited to frame 4, the rest frame below, so it is gone once the safe moves to
  // frame 5. It has to be added before the art is passed on.
  weights.extra.push_back(
      codeCard(lib, "Code_weights", "Seed safe", {codeText(kSeedSafeCode)}, 4, 4, {0, -45}, 200, 60));
  // One gate is enough for two weights, as the scales reach weight_hitted2 only after
  // weight_hitted1. When the seed safe raises puzzlesolved2, its code has served and this safe
  // rests on frame 5.
  addDialLock(lib, "egaejr_129",
              {.targets = kWeightsSafeCode,
               .gates = {"weight_hitted2"},
               .solved = "puzzlesolved1",
               .release = 3,
               .rest = 4,
               .laterFlag = "puzzlesolved2",
               .laterFrame = 5},
              weights);
}

}  // namespace level11
