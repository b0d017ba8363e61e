// Level 28: the colour-group rule of its button box, and in the built module
// the hammer cabinet, which uses the Scroll up also when the player leaves
// within the 400 ms before its opening.
#include "levels/level28/colour_groups.h"
#include "support/built_level.h"

namespace {

namespace colours = level28::colours;

constexpr int R = 1, B = 2, G = 3, Y = 4;

// Taps on unlit tiles, in order; 0 stands for the reset button.
colours::Panel played(const std::vector<int>& taps) {
  colours::Panel p;
  for (int g : taps) {
    if (g)
      p.tapUnlit(g);
    else
      p.putOut();
  }
  return p;
}
std::vector<int> whole(int g) {
  return std::vector<int>(static_cast<std::size_t>(colours::kSizes[g - 1]), g);
}
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Level28Colours, WrongTapsResetAndFinishedGroups) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    std::array<int, 4> counts;
    int current;
  };
  const Case cases[] = {
      {"the first tap lights any group", {G}, {0, 0, 1, 0}, G},
      {"a wrong tap puts out the half-lit group and lights nothing",
       join({std::vector<int>(7, R), {G}}),
       {0, 0, 0, 0},
       G},
      {"after a wrong tap the next tap of that group lights",
       join({std::vector<int>(7, R), {G, G}}),
       {0, 0, 1, 0},
       G},
      {"a finished group stays lit through a tap of another group", join({whole(B), {Y}}), {0, 8, 0, 0}, Y},
      {"a wrong tap during the next group keeps the finished one",
       join({whole(B), {Y, Y, Y, R}}),
       {0, 8, 0, 0},
       R},
      {"reset puts out the unfinished group and keeps the current one",
       join({whole(B), {R, R, R, 0}}),
       {0, 8, 0, 0},
       R},
      {"reset with nothing lit changes nothing", {0}, {0, 0, 0, 0}, 0},
  };
  for (auto& c : cases) {
    colours::Panel p = played(c.taps);
    EXPECT_EQ(p.count, c.counts) << c.name;
    EXPECT_EQ(p.current, c.current) << c.name;
    EXPECT_FALSE(p.solved()) << c.name;
  }
  // After the reset with red current, a green tap lights nothing.
  colours::Panel p = played(join({whole(B), {R, R, R, 0}}));
  EXPECT_FALSE(p.tapUnlit(G));
}

TEST(Level28Colours, TheShortestSolutionTakesFiftyThreeTaps) {
  // Each group whole, one tap before each later group that only makes it current.
  std::vector<int> taps = join({whole(R), {B}, whole(B), {G}, whole(G), {Y}, whole(Y)});
  ASSERT_EQ(taps.size(), 53u);
  colours::Panel p;
  for (std::size_t k = 0; k < taps.size(); ++k) {
    EXPECT_FALSE(p.solved()) << k;
    p.tapUnlit(taps[k]);
  }
  EXPECT_TRUE(p.solved());
}

class Level28 : public enginetest::BuiltLevel {
 protected:
  Level28() : BuiltLevel(28) {}
  void SetUp() override {
    BuiltLevel::SetUp();
    if (!IsSkipped()) play();
  }
  // Taps each dial of `lock` from 1 on to its target.
  void setDials(const std::string& lock, std::vector<int> targets) {
    for (std::size_t d = 0; d < targets.size(); ++d)
      for (int k = 1; k < targets[d]; ++k) tap(lock + ".L" + std::to_string(d + 1));
  }
  bool holds(const std::string& item) {
    platform::DisplayObject* h = probe_->itemHolder(item);
    return h && h->visible;
  }
  // The Scroll in the column and its code seen.
  void scroll() {
    go("zoom14");
    go("zoom15");
    setDials("dial_clickNum7_Corrected", {7, 5, 6, 4});
    runtime_->advance(1500);
    tap("dial_clickNum7_Corrected.ob");
    runtime_->advance(800);
    go("zoom16");
    drag("i7", "box");
    runtime_->advance(2000);
    tap("box.ob");
    runtime_->advance(800);
    ASSERT_TRUE(holds("i8"));
    go("iner1");
    ASSERT_EQ(flag("Clue9_Saw"), "true");
  }
};

// The pegs take the grey Hammer only: the gold one, dropped on a peg that
// holds a stick, fires no row of the chain and stays in its slot.
TEST_F(Level28, TheGoldHammerStrikesNoPeg) {
  go("zoom1");
  go("zoom2");
  setDials("dial_clickNum1_Corrected", {6, 5, 4, 4, 3});
  runtime_->advance(1500);
  ASSERT_EQ(flag("Clue2_Saw"), "true");
  go("zoom3");
  setDials("dial_clickNum2_Corrected", {2, 3, 4, 5});
  runtime_->advance(1500);
  tap("dial_clickNum2_Corrected.ob");
  runtime_->advance(800);
  go("zoom12");
  drag("i1", "tree");
  ASSERT_EQ(frame("tree.i1"), 2);
  scroll();
  go("zoom17");
  setDials("dial_clickNum8_Corrected", {1, 2, 3, 4});
  runtime_->advance(1500);
  tap("dial_clickNum8_Corrected.ob");
  runtime_->advance(800);
  go("zoom12");
  ASSERT_EQ(frame("tree.i1"), 2);  // shown again, the peg rests with its stick
  drag("i9", "tree");
  EXPECT_EQ(flag("hammer_hit1"), "false");
  EXPECT_EQ(frame("tree.i1"), 2);
  EXPECT_TRUE(holds("i9"));
}

TEST_F(Level28, TheHammerCabinetUsesTheScrollUpAlsoWhenLeftBeforeItOpens) {
  for (bool leave : {false, true}) {
    play();
    scroll();
    go("zoom17");
    setDials("dial_clickNum8_Corrected", {1, 2, 3, 4});
    ASSERT_EQ(flag("clickNum8_Corrected"), "true") << leave;
    if (leave) {
      go("main1");
      runtime_->advance(1500);
      EXPECT_TRUE(holds("i8"));  // the opening never ran
      go("zoom17");
    } else {
      runtime_->advance(1500);
    }
    EXPECT_EQ(frame("dial_clickNum8_Corrected"), 13) << leave;
    EXPECT_FALSE(holds("i8")) << leave;
    EXPECT_EQ(probe_->heldItems().size(), 0u) << leave;
    // Shown again with the Scroll gone, the column stays as it is.
    tap("dial_clickNum8_Corrected.ob");
    runtime_->advance(800);
    go("main1");
    go("zoom17");
    EXPECT_TRUE(holds("i9")) << leave;
    EXPECT_EQ(probe_->heldItems().size(), 1u) << leave;
  }
}

}  // namespace
