#pragma once
// Level 19: three rooms, sixteen zoom views and two close-ups on the
// flag-table engine.
#include "flagtable/game.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level19 {

const flagtable::Tables& tables();
// The level's own clips: items, holders, locks, puzzles, targets, clues.
void addClips(platform::Library& lib);

class FlagTableGame : public flagtable::FlagTableGame {
 public:
  FlagTableGame() : flagtable::FlagTableGame(level19::tables()) {}
};

platform::DisplayPtr makeRoot();

}  // namespace level19
