// Level 24's dial lock: wheels L1..L4 of nine faces that stay on 9, silent
// taps, the frog's clue as its gate; open, it offers the key box and takes
// the frog out of the column whenever it shows its last frame.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level24/level24.h"

namespace level24 {

using namespace engine;

void addLocks(platform::Library& lib) {
  PropArt box = lockArt("Green dial box: the frog knows", 4, platform::Picture::Safe);
  box.look.fill = kGreenBox;
  addDialLock(lib, "Lock_keybox",
              {.letter = 'L',
               .targets = kFrogCode,
               .dialFrames = 9,
               .gates = {"Clue1_Saw"},
               .solved = "clickNum1_Corrected",
               .release = 14,
               .rest = 15,
               .item = kKeyBox,
               .itemFlag = engine::itemOf(tables().items, kKeyBox).takenFlag,
               .silent = true,
               .removesAtRest = kFrog,
               .rewardChild = "ob"},
              box);
}

}  // namespace level24
