// Level 10's four dial locks. Each shows on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using namespace engine;

namespace {

using P = platform::Picture;

}  // namespace

void addLocks(platform::Library& lib) {
  const std::vector<CaptionedLock> rows = {
      {"rhstjsr_142",
       "Five-dial box: the code is on room 3's poster",
       P::Box,
       {2, 4, 5, 4, 3},
       {"clue_seen2"},
       "puzzlesolved2",
       0,
       14,
       {8, "battery_taken2"},
       {{9, "bulb_taken1"}}},
      {"rhstjsrcopy_24",
       "Four-dial chest: the code shows in the opened holes",
       P::Chest,
       {8, 6, 9, 10},
       {"open7"},
       "puzzlesolved3",
       0,
       14,
       {17, "bulb_taken2"},
       {{16, "clue_taken1"}}},
      {"sjsrtkcopy_224",
       "Four-dial safe: the code is on room 1's wall",
       P::Safe,
       {2, 4, 1, 3},
       {"clue_seen4"},
       "puzzlesolved4",
       0,
       15,
       {18, "bulb_taken3"},
       {}},
      {"sdfkcopy_159",
       "Eight-dial lock: the code shows with the fuse in",
       P::Safe,
       {3, 6, 8, 11, 5, 2, 7, 4},
       {"fuse_hitted"},
       "puzzlesolved5",
       0,
       14,
       {21, "lever_taken2"},
       {}},
  };
  addCaptionedLocks(lib, rows);
}

}  // namespace level10
