#pragma once
// Level 7: three rooms, thirteen zoom views and four close-ups on the
// flag-table engine; its exit is a dial lock.
#include <vector>

#include "flagtable/game.h"
#include "flagtable/rows.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level07 {

// The codes the locks check; the cards and the walkthrough write them from these.
// The cabinet's and the exit door's codes stand in two halves on two cards.
inline const std::vector<int> kCabinetCode = {2, 3, 4, 5}, kChestCode = {9, 10, 6}, kSafeCode = {8, 7, 6, 3},
                              kExitCode = {6, 9, 19, 8};
inline const std::vector<int> kCabinetFirst = flagtable::codePart(kCabinetCode, 0, 2),
                              kCabinetSecond = flagtable::codePart(kCabinetCode, 2, 2),
                              kExitFirst = flagtable::codePart(kExitCode, 0, 2),
                              kExitSecond = flagtable::codePart(kExitCode, 2, 2);

const flagtable::Tables& tables();
// The level's own clips: items, holders, props, locks, animations, receivers, clues.
void addClips(platform::Library& lib);

// The game clip. Its score screen offers play again only.
class Symbol123_1 : public flagtable::FlagTableGame {
 public:
  Symbol123_1() : flagtable::FlagTableGame(level07::tables()) {}
  void goverBgFun() override;
};

platform::DisplayPtr makeRoot();

}  // namespace level07
