// Level 13's dial locks. Each one's name on its front is the name its clue carries.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using namespace engine;

namespace {

using P = platform::Picture;

// A lock with two rewards, which stand side by side.
PropArt twoRewards(const std::string& caption, P picture) {
  PropArt art = lockArt(caption, 4, picture, 50, 220);
  // Both locks built with this art give .item plus one entry in .moreItems, so the first reward
  // gets a place of its own here instead of the one lockArt sets.
  art.rewardAt = {-60, -60};
  return art;
}

}  // namespace

// Locks with a single reward are plain table rows; the two with a second item go through
// addDialLock with their own art. Each symbol string must stay equal to the childAt name in the
// views of scenes.cpp, since that is how a lock gets into its view.
void addLocks(platform::Library& lib) {
  const std::vector<CaptionedLock> rows = {
      {.symbol = "ethjsrtjsryjy_165",
       .caption = "Four-dial lock - tap the dials",
       .picture = P::Safe,
       .targets = kFourDialCode,
       .gates = {"clue_seen1"},
       .solved = "puzzlesolved1",
       .release = 9,
       .reward = {kCoin1, "coin_taken1"},
       .dialW = 50,
       .h = 220},
      {.symbol = "ahae_172",
       .caption = "Three-dial lock - tap the dials",
       .picture = P::Safe,
       .targets = kThreeDialCode,
       .gates = {"clue_seen2"},
       .solved = "puzzlesolved2",
       .release = 9,
       .reward = {kCoin2, "coin_taken2"},
       .dialW = 50,
       .h = 220},
      // The coins go back as it opens, in this order.
      {.symbol = "sa_24",
       .caption = "Coin lock - tap the dials",
       .picture = P::Slot,
       .targets = kCoinLockCode,
       .gates = {"open1", "open2", "open3", "open4"},
       .solved = "puzzlesolved3",
       .release = 9,
       .reward = {kTool, "tool_taken"},
       .usesItems = kCoins,
       .dialW = 50,
       .h = 220},
  };
  addCaptionedLocks(lib, rows);
  // The gate is the flag of the skull prop, whose last frame also shows this lock's code. Each
  // reward has its own taken flag, so the two are tracked apart.
  addDialLock(lib, "sacopy_185",
              {.targets = kSkullLockCode,
               .gates = {"stone_hitted"},
               .solved = "puzzlesolved5",
               .release = 10,
               .rest = 11,
               .item = kBook1,
               .itemFlag = "book_taken",
               .moreItems = {{kWeight2, "weight_taken2"}}},
              twoRewards("Skull lock - tap the dials", P::Safe));
  // The gates are the same four flags that the weight stand's steps use, and the stand shows this
  // lock's code on the frame where the fourth step rests. A renamed weight flag has to change in
  // both places.
  addDialLock(lib, "ewaaje_57",
              {.targets = kMirrorLockCode,
               .gates = {"weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"},
               .solved = "puzzlesolved6",
               .release = 14,
               .rest = 15,
               .item = kKey,
               .itemFlag = "key_taken",
               .moreItems = {{kButton1, "button_taken1"}}},
              twoRewards("Mirror lock - tap the dials", P::Mirror));
}

}  // namespace level13
