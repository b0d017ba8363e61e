// Level 12's six dial locks. Each says on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using namespace engine;

// The gates tie the locks to the rest of the level: the box waits for the pair matcher's
// puzzlesolved1, the safe for the cabinet's open1, and the red lock for cloth_hitted1, the last
// step of cleaning the shoe. A renamed flag has to change on both sides.
void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  // Targets come from the constants in level12.h. The cards on the pair matcher and the shoe print
  // kBoxCode and kRedLockCode from there too, so lock and clue stay in step.
  const std::vector<CaptionedLock> rows = {
      {.symbol = "aerr_111",
       .caption = "Four-dial box: the code shows on the solved wheels",
       .picture = P::Box,
       .targets = kBoxCode,
       .gates = {"puzzlesolved1"},
       .solved = "puzzlesolved2",
       .release = 10,
       .reward = {kStar1, "star_taken1"}},
      {.symbol = "aerrcopy_246",
       .caption = "Four-dial chest: the code is on room 3's mirror",
       .picture = P::Chest,
       .targets = kChestCode,
       .gates = {"clue_seen3"},
       .solved = "puzzlesolved3",
       .release = 10,
       .reward = {kStar2, "star_taken2"}},
      {.symbol = "aerrcopy2_116",
       .caption = "Eight-dial safe: opens once the cabinet is open",
       .picture = P::Safe,
       .targets = kEightDialCode,
       .gates = {"open1"},
       .solved = "puzzlesolved4",
       .usesItem = kDustbinCluePaper,
       .release = 10,
       .reward = {kStar3, "star_taken3"}},
      {.symbol = "RED_260",
       .caption = "Red lock: the code shows on the clean shoe",
       .picture = P::Padlock,
       .targets = kRedLockCode,
       .gates = {"cloth_hitted1"},
       .solved = "puzzlesolved5",
       .usesItem = kShoe,
       .release = 3,
       .reward = {kStar4, "star_taken4"}},
      {.symbol = "rsrs_398",
       .caption = "Three-dial lock: the code is on the light's clue paper",
       .picture = P::Safe,
       .targets = kThreeDialCode,
       .gates = {"clue_seen7"},
       .solved = "puzzlesolved7",
       .usesItem = kLightCluePaper,
       .release = 14,
       .reward = {kKey, "key_taken"}},
  };
  // These five need only a caption, a picture and their numbers; the button lock is added apart
  // because it sets its own rest frame, dial width and face.
  addCaptionedLocks(lib, rows);
  // Buttons `n`k step the lock's digits, on a face grown to hold them.
  const std::string button = "Button lock: a digit in each opened drawer, cupboard, wardrobe and desk";
  // All four gates are the digit props' flags, so every digit has been uncovered before the lock
  // can open. The 4 passed to lockArt is the number of dials and must equal the length of
  // kButtonLockCode.
  addDialLock(lib, "ahaejate_370",
              {.targets = kButtonLockCode,
               .gates = {"open3", "open4", "open5", "open6"},
               .solved = "puzzlesolved6",
               .release = 12,
               .rest = 13,
               .item = kBrokenKnife,
               .itemFlag = "knife_taken",
               .dialW = 60,
               .display = 'n'},
              lockArt(button, 4, P::Keypad, 60, 260));
}

}  // namespace level12
