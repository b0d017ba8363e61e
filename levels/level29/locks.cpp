// Level 29's skeleton lock: three bones L1..L3 of four positions each, a tap
// turning one on (from the last back to the first), silent; it opens only
// once the Clue paper has been read, and takes the paper back when open.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using namespace engine;

void addLocks(platform::Library& lib) {
  PropArt art = lockArt("Skeleton lock: skull, ribs, legs", 3, platform::Picture::Coffin, 64, 230);
  tellSteps(lib, art, "Skeleton_lock",
            {{1, 1, "Set the bones as the Clue paper says."},
             {2, 16, "The lid slides open..."},
             {17, 17, "Open: a skeleton."}},
            240, 140, 17);
  addDialLock(lib, "Skeleton_lock",
              {.letter = 'L',
               .targets = kSkeletonCode,
               .dialFrames = 4,
               .faces = kBoneFaces,
               .gates = {"Clue2_Saw"},
               .solved = "clickNum1_Corrected",
               .release = 16,
               .rest = 17,
               .item = kSkeleton,
               .itemFlag = itemOf(tables().items, kSkeleton).takenFlag,
               .dialW = 64,
               .silent = true,
               .wrap = true,
               .removesAtRest = kCluePaper,
               .rewardChild = "ob"},
              art);
}

}  // namespace level29
