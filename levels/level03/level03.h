#pragma once
// Level 3: three rooms, eighteen zoom views and three close-ups on the
// flag-table engine, with a rotation puzzle of its own.
#include <vector>

#include "flagtable/game.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level03 {

// The codes the locks check; the cards and the walkthrough write them from these.
inline const std::vector<int> kDeskCode = {4, 5, 9, 6}, kBoxCode = {5, 4, 9, 8},
                              kBookcaseCode = {20, 9, 13, 5}, kCabinetCode = {7, 5, 3}, kSafeCode = {2, 4, 7};

const flagtable::Tables& tables();
// The level's own clips: items, holders, locks, puzzles, targets, clues.
void addClips(platform::Library& lib);

// The game clip: the template with level 3's tables.
class Symbol104_1 : public flagtable::FlagTableGame {
 public:
  Symbol104_1() : flagtable::FlagTableGame(level03::tables()) {}
  // Level 3 calls its close handler close_fun; its cases are the close-up rows.
  void close_fun() { flagtable::FlagTableGame::close_fun3(); }
  void close_fun3() override { close_fun(); }
};

platform::DisplayPtr makeRoot();

}  // namespace level03
