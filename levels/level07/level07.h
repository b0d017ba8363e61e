#pragma once
// Level 7: three rooms, thirteen zoom views and four close-ups on the
// flag-table engine; its exit is a dial lock.
#include "flagtable/game.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level07 {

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
