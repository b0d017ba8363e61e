// Level 30 in the built module: Play tapped twice, the swap board's picks and
// pauses and its known solution, and the Screw Driver's two uses in either
// order with a pick-up between them.
#include "support/built_level.h"

namespace {

using namespace platform;

// The board's faces at every showing, and its goal.
const std::vector<int> kStart = {3, 2, 3, 3, 1, 1, 1, 2, 2, 3, 2, 1};
const std::vector<int> kGoal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
// Six swaps from the start to the goal.
const std::pair<int, int> kSolution[] = {{2, 5}, {1, 12}, {3, 6}, {6, 9}, {4, 7}, {7, 11}};

class Level30 : public enginetest::BuiltLevel {
 protected:
  Level30() : BuiltLevel(30) {}
  void SetUp() override {
    BuiltLevel::SetUp();
    if (!IsSkipped()) fresh();
  }
  void fresh() {
    open();
    tap("playbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  // Takes the pickup of `holder` in `scene`.
  void take(const std::string& scene, const std::string& holder) {
    go(scene);
    tap(holder + ".ob");
    runtime_->advance(800);
  }
  // The items the column holds, slot by slot, by their frames.
  std::vector<std::string> column() {
    std::vector<std::string> out;
    for (DisplayObject* h : probe_->heldItems())
      out.push_back(h->visible ? "i" + std::to_string(dynamic_cast<Clip*>(h)->currentFrame()) : "(hidden)");
    return out;
  }
  std::string text(const std::string& path) { return dynamic_cast<TextField*>(game_->at(path))->text; }
  // The swap board open on its tiles: the clue seen, the lock solved, the Square dropped.
  void openBoard() {
    go("zoom2");
    go("zoom7");
    for (int k = 0; k < 3; ++k) tap("dial_num1_Corrected.B1");
    for (int k = 0; k < 10; ++k) tap("dial_num1_Corrected.B2");
    runtime_->advance(2000);
    tap("dial_num1_Corrected.ob");
    runtime_->advance(800);
    go("zoom4");
    drag("i3", "Bhit");
    runtime_->advance(2000);
    ASSERT_EQ(frame("Bhit"), 34);
  }
  std::string tile(int k) { return "Bhit.M" + std::to_string(k); }
  std::vector<int> faces() {
    std::vector<int> f;
    for (int k = 1; k <= 12; ++k) f.push_back(frame(tile(k)));
    return f;
  }
  // A pick shows on the tile's mark child `mc`, on its frame 2.
  bool marked(int k) { return frame(tile(k) + ".mc") == 2; }
};

// A second tap on Play before the game starts must not start it again (the
// first tap unwires the button): a second start would restart the second's
// timer out of step, and whatever the player did meanwhile would be set up anew.
TEST_F(Level30, PlayTappedTwiceStartsOnePlay) {
  for (double gap : {100.0, 190.0}) {
    open();
    tap("playbtn");
    runtime_->advance(gap);
    tap("playbtn");
    runtime_->advance(260 - gap);
    ASSERT_EQ(probe_->sceneLabel(), "main1") << gap;
    tap("main2");
    // The first second ticks 1 s after the game starts, 205 ms after the tap.
    runtime_->advance(2300 - 260);
    EXPECT_EQ(probe_->sceneLabel(), "main2") << gap;
    EXPECT_EQ(text("timeText"), "00:02") << gap;
  }
}

TEST_F(Level30, TheSwapBoardKeepsItsFirstPickAndIgnoresTapsDuringASwap) {
  struct Step {
    int tile;
    double wait;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, int>> swapped;  // pairs whose faces changed places
    std::vector<int> marked;                   // still marked at the end
  };
  const Case cases[] = {
      {"one tile twice stays the first pick", {{1, 100}, {1, 700}}, {}, {1}},
      {"then a second tile swaps with it", {{1, 100}, {1, 100}, {12, 700}}, {{1, 12}}, {}},
      {"taps during the swap's 600 ms go nowhere", {{2, 50}, {5, 250}, {3, 100}, {4, 700}}, {{2, 5}}, {}},
      {"marks stay until the pause is over", {{2, 50}, {5, 400}}, {{2, 5}}, {2, 5}},
  };
  openBoard();
  for (auto& c : cases) {
    // Left and shown again, the board lays out its start faces afresh.
    go("main1");
    go("zoom4");
    ASSERT_EQ(faces(), kStart) << c.name;
    for (auto& s : c.steps) {
      tap(tile(s.tile));
      runtime_->advance(s.wait);
    }
    std::vector<int> want = kStart;
    for (auto [a, b] : c.swapped) std::swap(want[a - 1], want[b - 1]);
    EXPECT_EQ(faces(), want) << c.name;
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(marked(k), std::count(c.marked.begin(), c.marked.end(), k) > 0) << c.name << " tile " << k;
  }
}

TEST_F(Level30, SixSwapsSolveTheBoardWhichOpensAndStaysDone) {
  openBoard();
  for (auto [a, b] : kSolution) {
    EXPECT_EQ(flag("swaped"), "false");
    tap(tile(a));
    tap(tile(b));
    runtime_->advance(650);
  }
  EXPECT_EQ(faces(), kGoal);
  EXPECT_EQ(flag("swaped"), "true");
  EXPECT_FALSE(runtime_->store().record("Thimbleroot@30").has("swaped"));
  runtime_->advance(3000);
  EXPECT_EQ(frame("Bhit"), 75);
  EXPECT_EQ(flag("locked"), "false");
  go("main1");
  go("zoom4");
  EXPECT_EQ(frame("Bhit"), 75);
}

// The first target the Screw Driver serves gives it back in its slot; the
// second takes it out, and the items after it move up.
TEST_F(Level30, TheScrewDriverServesBothTargetsInEitherOrder) {
  struct Use {
    const char* scene;
    const char* target;
    int rest;
  };
  const Use screw{"main5", "Screwhit", 83}, box{"zoom11", "Chit", 82};
  for (bool screwFirst : {true, false}) {
    fresh();
    take("zoom1", "holder_screwdriver_taken1");
    take("zoom3", "holder_bag_taken1");
    const Use& first = screwFirst ? screw : box;
    const Use& second = screwFirst ? box : screw;
    go(first.scene);
    drag("i1", first.target);
    EXPECT_EQ(column(), (std::vector<std::string>{"(hidden)", "i2"})) << screwFirst;
    runtime_->advance(6000);
    ASSERT_EQ(frame(first.target), first.rest) << screwFirst;
    EXPECT_EQ(column(), (std::vector<std::string>{"i1", "i2"})) << screwFirst;
    // A pick-up between the two uses goes to the next free slot.
    take("zoom8", "holder_sword_taken1");
    EXPECT_EQ(column(), (std::vector<std::string>{"i1", "i2", "i4"})) << screwFirst;
    go(second.scene);
    drag("i1", second.target);
    runtime_->advance(6000);
    ASSERT_EQ(frame(second.target), second.rest) << screwFirst;
    EXPECT_EQ(flag("i1_hit"), "true");
    EXPECT_EQ(flag("i1_hit2"), "true");
    EXPECT_EQ(probe_->itemHolder("i1"), nullptr) << screwFirst;
    EXPECT_EQ(column(), (std::vector<std::string>{"i2", "i4"})) << screwFirst;
  }
}

}  // namespace
