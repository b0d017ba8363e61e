// The dial locks of the fresh-start levels in their built modules, one table:
// each opens on its code only once its gates are seen, the taps are silent,
// and a wheel stepped past its last face stays there or wraps to 1 as its
// level has it.
#include "platform/sound.h"
#include "support/built_level.h"

namespace {

class FreshStartLocks : public enginetest::BuiltLevel {
 protected:
  FreshStartLocks() : BuiltLevel(0) {}
};

TEST_F(FreshStartLocks, ALockOpensOnItsCodeOnlyWithItsGatesSeenAndItsWheelsStopOrWrap) {
  struct Case {
    int level;
    const char* view;
    const char* lock;
    char wheel;                      // the wheels' letter: 'B' (form A) or 'L' (form B)
    std::vector<const char*> gates;  // the views seen first, each showing a clue
    std::vector<int> taps;           // per wheel, from face 1
    bool opens;
    int rest;   // the open lock's last frame
    int faces;  // a wheel's faces
    bool wraps;
    char shows = 0;  // the dials that buttons drive ('N' for level 30's B1, B2); 0: the wheels
  };
  const Case cases[] = {
      {23, "zoom7", "dial_num1_Corrected", 'B', {}, {7, 3, 0, 5}, false, 16, 9, false},
      {23, "zoom7", "dial_num1_Corrected", 'B', {"zoom11"}, {7, 3, 0, 5}, true, 16, 9, false},
      {23, "zoom14", "dial_num2_Corrected", 'B', {"zoom2", "zoom12"}, {5, 7, 3}, false, 16, 9, false},
      {23,
       "zoom14",
       "dial_num2_Corrected",
       'B',
       {"zoom2", "zoom12", "zoom18"},
       {5, 7, 3},
       true,
       16,
       9,
       false},
      {23, "zoom22", "dial_num3_Corrected", 'B', {"zoom3"}, {2, 0, 3, 0, 1, 2}, true, 16, 9, false},
      // Level 24's gate is the frog's code, shown only late in its route.
      {24, "zoom19", "dial_clickNum1_Corrected", 'L', {}, {2, 1, 2, 2}, false, 15, 9, false},
      {25, "zoom24", "dial_clickNum1_Corrected", 'L', {}, {5, 8, 2}, false, 16, 9, true},
      {25, "zoom24", "dial_clickNum1_Corrected", 'L', {"zoom16"}, {4, 8, 2}, false, 16, 9, true},
      {25, "zoom24", "dial_clickNum1_Corrected", 'L', {"zoom16"}, {14, 8, 2}, true, 16, 9, true},
      {25, "zoom27", "dial_clickNum2_Corrected", 'L', {}, {1, 9, 2}, false, 16, 9, true},
      // Level 26's chest, on its code before its niche is open; its dials have ten faces.
      {26, "zoom15", "dial_clickNum1_Corrected", 'L', {}, {3, 9, 6, 4}, false, 15, 10, true},
      // Level 27's four-wheel lock: a clue view in each room; its third wheel stays on 1.
      {27, "zoom15", "dial_clickNum1_Corrected", 'L', {}, {3, 2, 0, 1}, false, 17, 10, true},
      {27,
       "zoom15",
       "dial_clickNum1_Corrected",
       'L',
       {"zoom8", "zoom9", "zoom10"},
       {3, 2, 0, 1},
       false,
       17,
       10,
       true},
      {27,
       "zoom15",
       "dial_clickNum1_Corrected",
       'L',
       {"zoom8", "zoom9", "zoom10", "zoom11"},
       {3, 2, 0, 1},
       true,
       17,
       10,
       true},
      {27,
       "zoom15",
       "dial_clickNum1_Corrected",
       'L',
       {"zoom8", "zoom9", "zoom10", "zoom11"},
       {13, 2, 10, 1},
       true,
       17,
       10,
       true},
      {27,
       "zoom15",
       "dial_clickNum1_Corrected",
       'L',
       {"zoom8", "zoom9", "zoom10", "zoom11"},
       {3, 2, 1, 1},
       false,
       17,
       10,
       true},
      // Its two-wheel lock's clues are opened by taps, not seen by views.
      {27, "zoom22", "dial_clickNum2_Corrected", 'L', {}, {2, 3}, false, 17, 10, true},
      {28, "zoom2", "dial_clickNum1_Corrected", 'L', {}, {5, 4, 3, 3, 2}, false, 13, 10, true},
      // Level 28's stick crate opens with its first wheel untouched on 1.
      {28, "zoom8", "dial_clickNum4_Corrected", 'L', {"zoom7"}, {0, 2, 7, 9}, true, 13, 10, true},
      {28, "zoom11", "dial_clickNum5_Corrected", 'L', {"zoom9"}, {2, 0, 3, 1}, false, 13, 10, true},
      {28, "zoom11", "dial_clickNum5_Corrected", 'L', {"zoom9", "zoom10"}, {2, 0, 3, 1}, true, 13, 10, true},
      {28, "zoom20", "dial_clickNum9_Corrected", 'L', {"zoom19"}, {1, 2, 3}, true, 16, 10, true},
      // Level 30's buttons B1, B2 drive the digits N1, N2 of twelve faces.
      {30, "zoom7", "dial_num1_Corrected", 'B', {}, {3, 10}, false, 24, 12, true, 'N'},
      {30, "zoom7", "dial_num1_Corrected", 'B', {"zoom2"}, {3, 10}, true, 24, 12, true, 'N'},
  };
  for (auto& c : cases) {
    std::string lock = c.lock;
    SCOPED_TRACE(std::to_string(c.level) + " " + lock + " after " + std::to_string(c.gates.size()) +
                 " clues");
    if (!use(c.level)) continue;
    play();
    for (auto* g : c.gates) go(g);
    go(c.view);
    auto wheel = [&](std::size_t w) { return lock + "." + c.wheel + std::to_string(w + 1); };
    auto dial = [&](std::size_t w) {
      return lock + "." + (c.shows ? c.shows : c.wheel) + std::to_string(w + 1);
    };
    for (std::size_t w = 0; w < c.taps.size(); ++w) EXPECT_EQ(frame(dial(w)), 1);
    std::size_t sounds = runtime_->sound().current().size();
    for (std::size_t w = 0; w < c.taps.size(); ++w)
      for (int k = 0; k < c.taps[w]; ++k) tap(wheel(w));
    EXPECT_EQ(runtime_->sound().current().size(), sounds);
    EXPECT_EQ(flag(lock.substr(5)), c.opens ? "true" : "false");
    runtime_->advance(1500);
    EXPECT_EQ(frame(lock), c.opens ? c.rest : 1);
    EXPECT_EQ(flag("locked"), "false");
    if (c.opens) {
      EXPECT_TRUE(shown(lock + ".ob"));
      continue;
    }
    // Shown anew, a wheel tapped through all its faces from its last one.
    go("main1");
    go(c.view);
    for (int k = 1; k < c.faces; ++k) tap(wheel(0));
    ASSERT_EQ(frame(dial(0)), c.faces);
    tap(wheel(0));
    EXPECT_EQ(frame(dial(0)), c.wraps ? 1 : c.faces);
  }
}

}  // namespace
