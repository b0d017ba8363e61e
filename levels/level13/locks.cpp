// Level 13's dial locks. Each one's name on its front is the name its clue carries.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using namespace engine;

void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  struct Lock {
    const char* symbol;
    const char* caption;
    P picture;
    DialLockRow row;
  };
  const Lock locks[] = {
      {"ethjsrtjsryjy_165",
       "Four-dial lock",
       P::Safe,
       {.targets = {5, 4, 7, 1},
        .gates = {"clue_seen1"},
        .solved = "puzzlesolved1",
        .release = 9,
        .rest = 10,
        .item = 1,
        .itemFlag = "coin_taken1"}},
      {"ahae_172",
       "Three-dial lock",
       P::Safe,
       {.targets = {3, 6, 9},
        .gates = {"clue_seen2"},
        .solved = "puzzlesolved2",
        .release = 9,
        .rest = 10,
        .item = 2,
        .itemFlag = "coin_taken2"}},
      // The coins go back as it opens, in this order.
      {"sa_24",
       "Coin lock",
       P::Slot,
       {.targets = {7, 6, 2, 3},
        .gates = {"open1", "open2", "open3", "open4"},
        .usesItems = {1, 2, 3, 4},
        .solved = "puzzlesolved3",
        .release = 9,
        .rest = 10,
        .item = 5,
        .itemFlag = "tool_taken"}},
      {"sacopy_185",
       "Skull lock",
       P::Safe,
       {.targets = {3, 4, 1, 2},
        .gates = {"stone_hitted"},
        .solved = "puzzlesolved5",
        .release = 10,
        .rest = 11,
        .item = 22,
        .itemFlag = "book_taken",
        .moreItems = {{12, "weight_taken2"}}}},
      {"ewaaje_57",
       "Mirror lock",
       P::Mirror,
       {.targets = {3, 2, 4, 1},
        .gates = {"weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"},
        .solved = "puzzlesolved6",
        .release = 14,
        .rest = 15,
        .item = 15,
        .itemFlag = "key_taken",
        .moreItems = {{16, "button_taken1"}}}},
  };
  for (auto& l : locks) {
    PropArt art = lockArt(std::string(l.caption) + " - tap the dials", static_cast<int>(l.row.targets.size()),
                          l.picture, 50, 220);
    // Two rewards stand side by side.
    if (!l.row.moreItems.empty()) art.rewardAt = {-60, -60};
    addDialLock(lib, l.symbol, l.row, art);
  }
}

}  // namespace level13
