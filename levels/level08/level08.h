#pragma once
// Level 8: three rooms, eleven zoom views and four close-ups on the flag-table
// engine, with the dice box: four dice put into a box on the dice board of
// the close-up "p9", then the box carried as the item `boxmc`.
#include <string>
#include <vector>

#include "flagtable/game.h"
#include "flagtable/rows.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level08 {

// The codes the locks check; the cards and the walkthrough write them from these.
// The big lock's sixteen dials stand in two rows of eight, on its card as well.
inline const std::vector<int> kDrawerCode = {2, 9, 7}, kSafeCode = {8, 6, 5, 4},
                              kBigCode = {3, 4, 2, 3, 5, 2, 4, 5, 4, 5, 3, 4, 2, 3, 5, 2};
inline const std::vector<int> kBigFirstRow = flagtable::codePart(kBigCode, 0, 8),
                              kBigSecondRow = flagtable::codePart(kBigCode, 8, 8);

const flagtable::Tables& tables();
// The level's own clips: items, holders, props, locks, receivers, the dice board, clues.
void addClips(platform::Library& lib);

// The game clip: the template with the dice box's press and close steps.
class Symbol135_1 : public flagtable::FlagTableGame {
 public:
  Symbol135_1() : flagtable::FlagTableGame(level08::tables()) {}
  void press_fun(flagtable::Item* item) override;

 protected:
  void inspect_fun(const std::shared_ptr<flagtable::Item>& item, const std::string& label) override;
  void close_row(const std::string& label) override;
};

// The dice board `board6`: its box `boxmc` shows the dice placed in it; the
// fourth plays the board, whose last frame tells the game the box is full.
class Symbol126_112 : public platform::Clip {
 public:
  void init() override;
};

platform::DisplayPtr makeRoot();

}  // namespace level08
