#pragma once
// Level 19: three rooms, sixteen zoom views and two close-ups on the
// flag-table engine.
#include <vector>

#include "flagtable/game.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level19 {

// The codes the locks check and the presses the cupboard counts; the cards, the
// picture frame and the walkthrough write them from these.
inline const std::vector<int> kDrawerCode = {21, 14, 9, 20}, kChestCode = {7, 3, 2, 8, 3, 7},
                              kSafeCode = {7, 4, 9, 2}, kCabinetCode = {9, 10, 4},
                              kLockBoxCode = {4, 3, 2, 7};
inline const std::vector<int> kCounterClicks = {3, 2, 5, 7};  // buttons A, B, C, D

const flagtable::Tables& tables();
// The level's own clips: items, holders, locks, puzzles, targets, clues.
void addClips(platform::Library& lib);

class FlagTableGame : public flagtable::FlagTableGame {
 public:
  FlagTableGame() : flagtable::FlagTableGame(level19::tables()) {}
};

platform::DisplayPtr makeRoot();

}  // namespace level19
