// Level 11's dial locks. Each one's name on its front is the mark its clue
// carries: the clue cards name the lock their code opens.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using namespace engine;

namespace {

using P = platform::Picture;

struct Lock {
  const char* symbol;
  const char* caption;
  P picture;
  std::vector<int> targets;
  std::vector<std::string> gates;
  std::vector<int> usesItems;  // taken out of the column, in this order, as it opens
  const char* solved;
  int release, rest, item;
  const char* itemFlag;
};

const std::vector<Lock>& locks() {
  static const std::vector<Lock> rows = {
      {"_6071935282copy2_150",
       "Lever box",
       P::Box,
       {2, 4, 1, 3},
       {"open3", "open4", "open5", "open6"},
       {},
       "puzzlesolved5",
       21,
       22,
       15,
       "conicalflask_taken"},
      {"a5e_31",
       "Seed safe",
       P::Safe,
       {2, 5, 3, 4},
       {"puzzlesolved1"},
       {},
       "puzzlesolved2",
       8,
       9,
       3,
       "seed_taken1"},
      {"rhaerjet_167",
       "Bowl box",
       P::Box,
       {2, 4, 3},
       {"diamond_hitted1", "diamond_hitted2", "diamond_hitted3"},
       {7},
       "puzzlesolved3",
       10,
       11,
       8,
       "seed_taken2"},
      {"jsdtk_145",
       "Painting safe",
       P::Safe,
       {3, 5, 4, 2},
       {"clue_seen4"},
       {},
       "puzzlesolved4",
       12,
       13,
       9,
       "seed_taken3"},
      {"jsdtkcopy_179",
       "Pot box",
       P::Box,
       {3, 5, 7, 2},
       {"chemical_hitted"},
       {},
       "puzzlesolved6",
       12,
       13,
       16,
       "egg_taken1"},
      {"jsdtkcopy2_51",
       "Letter box",
       P::Cabinet,
       {2, 1, 4, 3},
       {"cluepaper_hitted"},
       {},
       "puzzlesolved7",
       13,
       14,
       18,
       "egg_taken2"},
      {"zxcszcszczsc_156",
       "Egg box",
       P::Crate,
       {2, 4, 1, 3},
       {"open8", "open9", "open10", "open11"},
       {16, 18, 19, 20},
       "puzzlesolved8",
       14,
       15,
       21,
       "scroll_taken"},
  };
  return rows;
}

DialLockRow rowOf(const Lock& l) {
  return {.targets = l.targets,
          .gates = l.gates,
          .usesItems = l.usesItems,
          .solved = l.solved,
          .release = l.release,
          .rest = l.rest,
          .item = l.item,
          .itemFlag = l.itemFlag};
}

PropArt art(const std::string& caption, int dials, P picture) {
  return lockArt(caption + " - tap the dials", dials, picture, 50, 220);
}

}  // namespace

void addLocks(platform::Library& lib) {
  for (auto& l : locks()) {
    DialLockRow row = rowOf(l);
    // The egg box opens onto the way out.
    if (std::string(l.symbol) == "zxcszcszczsc_156") row.sceneButton = "zoom31";
    addDialLock(lib, l.symbol, row, art(l.caption, static_cast<int>(l.targets.size()), l.picture));
  }
  // The weights safe rests open on "a2", showing the seed safe's code,
  // until the seed safe is open too.
  PropArt weights = art("Weights safe", 4, P::Safe);
  weights.extra.push_back(codeCard(lib, "Code_weights", "Seed safe", {"2 5 3 4"}, 4, 4, {0, -45}, 200, 60));
  addDialLock(lib, "egaejr_129",
              {.targets = {3, 5, 7, 2},
               .gates = {"weight_hitted2"},
               .solved = "puzzlesolved1",
               .release = 3,
               .rest = 4,
               .laterFlag = "puzzlesolved2",
               .laterFrame = 5},
              weights);
}

}  // namespace level11
