#pragma once
// Level 5: four rooms and twenty-four zoom views on the flag-table engine; its
// exit runs from the key slot in p28 through the door in room p1.
#include <string>
#include <vector>

#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/rows.h"
#include "flagtable/tables.h"
#include "platform/clip.h"

namespace level05 {

// The codes the locks check and the panel's order; the cards and the walkthrough
// write them from these. The panel's card shows its order in two rows of seven.
inline const std::vector<int> kRedCode = {2}, kBlueCode = {2}, kGreenCode = {4}, kYellowCode = {5},
                              kPurpleCode = {6}, kChestCode = {2, 4, 6}, kSafeCode = {4, 2, 1, 3},
                              kCabinetCode = {7, 2, 4};
inline const std::vector<int> kPanelOrder = {1, 2, 3, 4, 9, 5, 7, 13, 14, 15, 16, 10, 17, 12};

const flagtable::Tables& tables();
// The level's own clips: items, holders, clues, locks, the panel, receivers, the door.
void addClips(platform::Library& lib);

// Room p1 starts the exit door `fdoor` once the key is in its slot.
class FlagTableGame : public flagtable::FlagTableGame {
 public:
  FlagTableGame() : flagtable::FlagTableGame(level05::tables()) {}

 protected:
  void sceneScript(int k) override;
};

// The sequence panel: buttons mc1..mcN each advance one frame per press; every
// attempt is judged on its last press against the order, then starts again.
struct PanelSpec {
  std::vector<int> order;  // the button numbers, in the order they must be pressed
  int buttons = 18;
  std::string gate, solved, reward;
};

class SequencePanel : public flagtable::AnimClip {
 public:
  explicit SequencePanel(PanelSpec spec) : spec_(std::move(spec)) {}
  void press(int k);
  int count() const { return count_; }

 protected:
  void first() override;
  void finish() override;

 private:
  void restart();
  PanelSpec spec_;
  std::vector<int> arr1_, arr2_;  // a placeholder at 0, then the order / the presses
  int count_ = 0;
};

// The exit door in two segments. The key segment (frames 2 up to the frame
// before "start") runs without an input lock and ends by sending the game clip
// to `room`; the door segment from "start" locks input on its first frame
// after "start", unlocks on the next-to-last and ends the level after a delay
// on the last.
class TwoSegmentDoor : public flagtable::KindClip {
 public:
  static constexpr double kGoverDelayMs = 1500;
  explicit TwoSegmentDoor(std::string room) : room_(std::move(room)) {}
  void init() override;

 private:
  std::string room_;
};

platform::DisplayPtr makeRoot();

}  // namespace level05
