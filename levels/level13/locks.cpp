// Level 13's dial locks. Each one's name on its front is the name its clue carries.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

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
  std::vector<Reward> moreItems;
};

const std::vector<Lock>& locks() {
  static const std::vector<Lock> rows = {
      {"ethjsrtjsryjy_165",
       "Four-dial lock",
       P::Safe,
       {5, 4, 7, 1},
       {"clue_seen1"},
       {},
       "puzzlesolved1",
       9,
       10,
       1,
       "coin_taken1"},
      {"ahae_172",
       "Three-dial lock",
       P::Safe,
       {3, 6, 9},
       {"clue_seen2"},
       {},
       "puzzlesolved2",
       9,
       10,
       2,
       "coin_taken2"},
      {"sa_24",
       "Coin lock",
       P::Cabinet,
       {7, 6, 2, 3},
       {"open1", "open2", "open3", "open4"},
       {1, 2, 3, 4},
       "puzzlesolved3",
       9,
       10,
       5,
       "tool_taken"},
      {"sacopy_185",
       "Skull lock",
       P::Safe,
       {3, 4, 1, 2},
       {"stone_hitted"},
       {},
       "puzzlesolved5",
       10,
       11,
       22,
       "book_taken",
       {{12, "weight_taken2"}}},
      {"ewaaje_57",
       "Mirror lock",
       P::Safe,
       {3, 2, 4, 1},
       {"weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"},
       {},
       "puzzlesolved6",
       14,
       15,
       15,
       "key_taken",
       {{16, "button_taken1"}}},
  };
  return rows;
}

}  // namespace

void addLocks(platform::Library& lib) {
  for (auto& l : locks()) {
    PropArt art = lockArt(std::string(l.caption) + " - tap the dials", static_cast<int>(l.targets.size()),
                          l.picture, 50, 220);
    // Two rewards stand side by side.
    if (!l.moreItems.empty()) art.rewardAt = {-60, -60};
    addDialLock(lib, l.symbol,
                {.targets = l.targets,
                 .gates = l.gates,
                 .usesItems = l.usesItems,
                 .solved = l.solved,
                 .release = l.release,
                 .rest = l.rest,
                 .item = l.item,
                 .itemFlag = l.itemFlag,
                 .moreItems = l.moreItems},
                art);
  }
}

}  // namespace level13
