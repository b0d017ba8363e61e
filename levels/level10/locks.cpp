// Level 10's four dial locks. Each shows on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using namespace engine;

// Describes the locks as rows of data and hands them over in one call. Each row ties a code to the
// flag of its clue, the flag of its solution and its rewards. puzzlesolved1 belongs to the picture
// puzzle, so the locks use 2 to 5.
void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  // A code has one number per dial, as kBoxCode has five for the five-dial box. Two gates come
  // from props.cpp: open7 goes with the holes that end by showing kChestCode, fuse_hitted with the
  // slot that shows kEightDialCode.
  const std::vector<CaptionedLock> rows = {
      {.symbol = "rhstjsr_142",
       .caption = "Five-dial box: the code is on room 3's poster",
       .picture = P::Box,
       .targets = kBoxCode,
       .gates = {"clue_seen2"},
       .solved = "puzzlesolved2",
       .release = 14,
       .reward = {kBattery2, "battery_taken2"},
       .more = {{kBulb1, "bulb_taken1"}}},
      {.symbol = "rhstjsrcopy_24",
       .caption = "Four-dial chest: the code shows in the opened holes",
       .picture = P::Chest,
       .targets = kChestCode,
       .gates = {"open7"},
       .solved = "puzzlesolved3",
       .release = 14,
       .reward = {kBulb2, "bulb_taken2"},
       .more = {{kCluePaper, "clue_taken1"}}},
      {.symbol = "sjsrtkcopy_224",
       .caption = "Four-dial safe: the code is on room 1's wall",
       .picture = P::Safe,
       .targets = kSafeCode,
       .gates = {"clue_seen4"},
       .solved = "puzzlesolved4",
       .release = 15,
       .reward = {kBulb3, "bulb_taken3"}},
      {.symbol = "sdfkcopy_159",
       .caption = "Eight-dial lock: the code shows with the fuse in",
       .picture = P::Safe,
       .targets = kEightDialCode,
       .gates = {"fuse_hitted"},
       .solved = "puzzlesolved5",
       .release = 14,
       .reward = {kLever2, "lever_taken2"}},
  };
  addCaptionedLocks(lib, rows);
}

}  // namespace level10
